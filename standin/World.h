#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace standin {

struct Options {
    std::string stateFile;  // empty: the state lives in memory only
    unsigned seed = 1;
    std::function<std::int64_t()> now;  // epoch seconds; empty: the system clock
    std::string packageFolder;          // empty: the web builds get no packages
};

struct Response {
    int status;
    std::string contentType;
    std::string body;
};

// The account server and every zone, without a socket. Any thread may ask; requests are answered in turn.
class World {
public:
    explicit World(Options options);
    ~World();

    // Zone and picture addresses in the answer are built from the scheme, host and port of `url`.
    Response answer(const std::string& url);

private:
    class Scripts;
    std::unique_ptr<Scripts> scripts;
};

}  // namespace standin
