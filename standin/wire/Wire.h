#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A value of a reply: a text, a list or an object. Numbers travel as text, as the real servers send them.
class Wire {
public:
    struct Field;
    using List = std::vector<Wire>;

    Wire();  // an object without fields
    Wire(std::initializer_list<Field> fields);
    Wire(const List& entries);
    Wire(const char* text);
    Wire(const std::string& text);
    template <std::integral Number>
    Wire(Number number) : Wire(std::to_string(number)) {}

    // Objects only. Each key is set once.
    Wire& set(std::string_view key, const Wire& value);
    Wire& add(std::initializer_list<Field> fields);

    const std::string& json() const { return written; }

private:
    std::string written;
};

struct Wire::Field {
    std::string_view key;
    Wire value;
};

// The list of `describe(entry)` for every entry.
Wire::List listOf(const auto& entries, auto describe) {
    Wire::List list;
    for (const auto& entry : entries) {
        list.emplace_back(describe(entry));
    }
    return list;
}

inline std::string textOf(std::string_view text) {
    return std::string(text);
}

std::string textOf(std::integral auto number) {
    return std::to_string(number);
}

// Texts and numbers written one after the other.
std::string concat(const auto&... parts) {
    return (textOf(parts) + ...);
}

std::string commas(const auto& first, const auto&... rest) {
    return concat(first, concat(",", rest)...);
}

std::string joined(const auto& values, std::string_view separator = ",") {
    std::string text;
    for (const auto& value : values) {
        text += concat(text.empty() ? "" : separator, value);
    }
    return text;
}

// "now/max"
std::string outOf(std::integral auto now, std::integral auto max) {
    return concat(now, "/", max);
}

// 16 as "1.6"
inline std::string tenths(int value) {
    return concat(value / 10, ".", value % 10);
}

std::string percentEncoded(std::string_view text);

}  // namespace standin
