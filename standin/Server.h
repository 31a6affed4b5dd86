#pragma once

#include <memory>
#include <string>

namespace standin {

class World;

// Serves a world over HTTP on 127.0.0.1, on its own thread, for as long as it lives.
class Server {
public:
    // Port 0 takes any free port. Throws std::runtime_error when the port cannot be had.
    Server(World& world, int port);
    ~Server();

    // Such as "http://127.0.0.1:41234", without a closing slash.
    std::string baseUrl() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace standin
