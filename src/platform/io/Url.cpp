#include "platform/io/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <strings.h>

namespace {

constexpr std::string_view kUnreserved =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
constexpr std::size_t kEscapeLength = 3;

/// The byte that the percent escape at the start of `text` stands for.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string decode(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        // A reply runs to megabytes, most of it plain.
        const auto special = std::ranges::find_if(text, [](char byte) { return byte == '%' || byte == '+'; });
        const auto plainRun = static_cast<std::size_t>(special - text.begin());
        plain.append(text.substr(0, plainRun));
        text.remove_prefix(plainRun);
        if (text.empty()) break;
        const auto escaped = escapedByte(text);
        plain += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return plain;
}

bool continuesAfter(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string Url::encode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != kUnreserved.npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::optional<Url::Variables> Url::decodeVariables(std::string_view body) {
    Variables variables;
    for (std::string_view rest = body; !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) return std::nullopt;
        variables[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    }
    return variables;
}

bool Url::isWeb(std::string_view url) {
    const bool hasControls = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return !hasControls && (continuesAfter(url, "http://") || continuesAfter(url, "https://"));
}
