/*
 * Builds JSON replies directly as text, with no tree behind them. A value starts as "{}", "[]" or
 * a quoted string, and members are inserted ahead of the closing bracket, so its text is complete
 * after each step. Percent encoding for URLs shares the hex digits.
 */
#include "standin/wire/Wire.h"

#include <cctype>

namespace standin {
namespace {

void appendHex(std::string& text, unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    text += kDigits[byte / kDigits.size()];
    text += kDigits[byte % kDigits.size()];
}

std::string quoted(std::string_view text) {
    std::string written = "\"";
    // The byte is unsigned so that UTF-8 bytes from 0x80 up are not taken for control characters;
    // they pass unchanged.
    for (const unsigned char byte : text) {
        if (byte < ' ') {
            appendHex(written += "\\u00", byte);
            continue;
        }
        if (byte == '"' || byte == '\\') written += '\\';
        written += static_cast<char>(byte);
    }
    return written + '"';
}

// Puts one more member into a written list or object, ahead of its closing bracket.
void appendMember(std::string& container, const std::string& member) {
    // Two characters mean a bare "{}" or "[]", so no comma is needed.
    const bool first = container.size() == 2;
    container.insert(container.size() - 1, first ? member : ',' + member);
}

}  // namespace

Wire::Wire() : written("{}") {}

Wire::Wire(std::initializer_list<Field> fields) : Wire() {
    add(fields);
}

Wire::Wire(const List& entries) : written("[]") {
    for (const Wire& entry : entries) {
        appendMember(written, entry.written);
    }
}

Wire::Wire(const char* text) : written(quoted(text)) {}

Wire::Wire(const std::string& text) : written(quoted(text)) {}

Wire& Wire::set(std::string_view key, const Wire& value) {
    appendMember(written, quoted(key) + ':' + value.written);
    return *this;
}

Wire& Wire::add(std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        set(field.key, field.value);
    }
    return *this;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Escapes everything but letters and digits, so a space becomes %20, not '+'.
        if (std::isalnum(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            appendHex(encoded += '%', byte);
        }
    }
    return encoded;
}

}  // namespace standin
