#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A URL taken apart. Any text parses; what is missing reads as empty or 0.
class Request {
public:
    explicit Request(std::string_view url);

    const std::string& origin() const { return schemeAndHost; }  // "http://127.0.0.1:41234"
    const std::string& file() const { return lastSegment; }      // "ac.php"

    std::string text(const std::string& key) const;
    int number(const std::string& key) const;
    std::vector<int> numbers(const std::string& key) const;  // a comma list

    // What a player typed. Refused unless it is 1 to `maxLength` printable characters; `label` names it.
    std::string typed(const std::string& key, const std::string& label, int maxLength) const;

private:
    std::string schemeAndHost;
    std::string lastSegment;
    std::map<std::string, std::string> query;
};

}  // namespace standin
