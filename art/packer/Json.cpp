/*
 * Parses the sources' relaxed JSON and converts loosely typed values to numbers, text and truth.
 * Trailing commas are blanked before the library parses, since it can skip comments but not those
 * commas. The conversions and checks throw Error with the offending value or key in the message.
 */
#include "packer/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "packer/Error.h"

namespace packer {
namespace {

// Below this bound a double holds whole numbers exactly and the cast to int64_t cannot overflow.
constexpr double kLargestWhole = 1e15;
constexpr double kPrintedSteps = 1e4;

// Returns the index of the closing quote. A backslash skips two characters, so an escaped quote
// does not end the string; an unclosed string gives an index at or past the end, which stops the
// caller's loop.
size_t endOfString(std::string_view text, size_t opening) {
    size_t at = opening + 1;
    while (at < text.size() && text[at] != '"') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return at;
}

std::string withoutTrailingCommas(std::string_view source) {
    std::string text(source);
    size_t comma = std::string::npos;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view opening = source.substr(at, 2);
        if (opening == "//" || opening == "/*") {
            at = std::min(text.find(opening == "//" ? "\n" : "*/", at + 2), text.size()) + (opening == "/*");
        } else if (!std::isspace(static_cast<unsigned char>(text[at]))) {
            if ((text[at] == ']' || text[at] == '}') && comma != std::string::npos) text[comma] = ' ';
            comma = text[at] == ',' ? at : std::string::npos;
            if (text[at] == '"') at = endOfString(text, at);
        }
    }
    return text;
}

}  // namespace

Json parseJson(std::string_view text) {
    return Json::parse(withoutTrailingCommas(text), nullptr, /*allow_exceptions=*/true,
                       /*ignore_comments=*/true);
}

Json fromNumber(double number) {
    if (!std::isfinite(number)) throw Error("the result is not a finite number");
    if (number == std::floor(number) && std::abs(number) < kLargestWhole) return static_cast<int64_t>(number);
    return number;
}

double toNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    // The whole string must be a number, so "12" passes and "12px" throws. Empty text needs its
    // own test, as strtod stops at its terminator too.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (!text.empty() && *end == '\0') return number;
    }
    throw Error(value.dump() + " is not a number");
}

int toInt(const Json& value) {
    return static_cast<int>(std::lround(toNumber(value)));
}

std::string toText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number_float()) return value.dump();
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(value.get<double>() * kPrintedSteps) / kPrintedSteps + 0.0);
}

// Text is true unless empty, so even "0" is true, while the number 0, null and empty lists or
// objects are false.
bool isTrue(const Json& value) {
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return value.is_primitive() && !value.is_null() ? toNumber(value) != 0 : !value.empty();
}

void allowKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw Error("expected an object, not " + object.dump());
    for (const auto& item : object.items()) {
        if (std::ranges::find(keys, item.key()) == keys.end())
            throw Error("unknown key \"" + item.key() + "\"");
    }
}

void requireNumbers(const Json& list, size_t count, const std::string& name) {
    if (!list.is_array() || list.size() != count ||
        !std::all_of(list.begin(), list.end(), std::mem_fn(&Json::is_number))) {
        throw Error(fmt::format("\"{}\" must be a list of {} numbers, not {}", name, count, list.dump()));
    }
}

}  // namespace packer
