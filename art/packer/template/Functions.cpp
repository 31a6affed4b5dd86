/*
 * Provides the functions that expressions can call, plus element access and whole-number ranges.
 * findFunction looks a name up in a table and checks the argument count before it hands out a
 * function, so the entries index their argument list without checking it. Text is split into UTF-8
 * characters, and colours are mixed as #RRGGBB.
 */
#include "packer/template/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "packer/Error.h"

namespace packer {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kLongestRange = 100'000;
constexpr size_t kAny = 99;

// A byte of the form 10xxxxxx continues a UTF-8 character and joins the item before it, so the two
// bytes of "é" make one item. With no item before it, it starts its own.
Json characters(const std::string& text) {
    Json list = Json::array();
    for (const char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80 && !list.empty();
        if (!continues) list.push_back("");
        list.back().get_ref<std::string&>() += byte;
    }
    return list;
}

unsigned long toColour(const Json& value) {
    std::string text = toText(value);
    // Doubles each digit of the short form: #1af becomes #11aaff.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw Error(value.dump() + " is not a colour");
    }
    return std::stoul(text.substr(1), nullptr, 16);
}

// Blends each channel by itself; share 0 gives `from` and 1 gives `to`. Shares outside that go
// past the ends, hence the clamp. Black and white at 0.5 give 127.5, rounded to #808080.
Json mix(const Json& from, const Json& to, const Json& share) {
    std::string mixed = "#";
    for (const int shift : {16, 8, 0}) {
        const double level =
            std::lerp(toColour(from) >> shift & 0xFF, toColour(to) >> shift & 0xFF, toNumber(share));
        mixed += fmt::format("{:02X}", std::clamp(std::lround(level), 0L, 255L));
    }
    return mixed;
}

/// FNV-1a with a final scramble: the same on every machine, unlike std::hash.
Json stableRandom(const Json& seeds) {
    uint64_t hash = 0xCBF29CE484222325;
    // Hashes the whole argument list as JSON text, so the number 1 and the text "1" are different
    // seeds.
    for (const unsigned char byte : seeds.dump()) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    hash = (hash ^ hash >> 32) * 0xBF58476D1CE4E5B9;
    return std::ldexp(static_cast<double>(hash >> 32), -32);
}

Json keysOf(const Json& object) {
    Json keys = Json::array();
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

struct Builtin {
    std::string_view name;
    size_t fewest;
    size_t most;
    Function function;
};

using Args = const Json&;

// min and max compare the JSON values as they are, so the text "10" comes before "9". pad fills up
// with zeros on the left: pad(7, 3) is 007.
const Builtin kBuiltins[] = {
    {"sin", 1, 1, [](Args a) { return fromNumber(std::sin(toNumber(a[0]) * kRadiansPerDegree)); }},
    {"cos", 1, 1, [](Args a) { return fromNumber(std::cos(toNumber(a[0]) * kRadiansPerDegree)); }},
    {"abs", 1, 1, [](Args a) { return fromNumber(std::abs(toNumber(a[0]))); }},
    {"floor", 1, 1, [](Args a) { return fromNumber(std::floor(toNumber(a[0]))); }},
    {"round", 1, 1, [](Args a) { return fromNumber(std::round(toNumber(a[0]))); }},
    {"sqrt", 1, 1, [](Args a) { return fromNumber(std::sqrt(toNumber(a[0]))); }},
    {"pow", 2, 2, [](Args a) { return fromNumber(std::pow(toNumber(a[0]), toNumber(a[1]))); }},
    {"min", 1, kAny, [](Args a) { return *std::min_element(a.begin(), a.end()); }},
    {"max", 1, kAny, [](Args a) { return *std::max_element(a.begin(), a.end()); }},
    {"len", 1, 1,
     [](Args a) { return Json(a[0].is_array() ? a[0].size() : characters(toText(a[0])).size()); }},
    {"pad", 2, 2, [](Args a) { return Json(fmt::format("{:0>{}}", toText(a[0]), toInt(a[1]))); }},
    {"keys", 1, 1, [](Args a) { return keysOf(a[0]); }},
    {"rand", 1, kAny, stableRandom},
    {"mix", 3, 3, [](Args a) { return mix(a[0], a[1], a[2]); }},
    {"lighten", 2, 2, [](Args a) { return mix(a[0], "#FFFFFF", a[1]); }},
    {"darken", 2, 2, [](Args a) { return mix(a[0], "#000000", a[1]); }},
};

}  // namespace

Function findFunction(const std::string& name, size_t argumentCount) {
    const auto found = std::ranges::find(kBuiltins, name, &Builtin::name);
    if (found == std::end(kBuiltins)) throw Error("unknown function \"" + name + "\"");
    if (argumentCount < found->fewest || argumentCount > found->most) {
        throw Error("wrong number of arguments for \"" + name + "\"");
    }
    return found->function;
}

Json elementOf(const Json& container, const Json& key) {
    if (container.is_object()) return container.value(toText(key), Json());
    if (container.is_string()) return elementOf(characters(toText(container)), key);
    if (!container.is_array()) return nullptr;
    // A negative index becomes a huge one in the cast, so it gives null like one past the end.
    const auto index = static_cast<size_t>(toInt(key));
    return index < container.size() ? container[index] : Json();
}

Json wholeRange(const Json& first, const Json& last) {
    const int from = toInt(first);
    const double to = toNumber(last);
    // Subtracted as doubles, so a distant end cannot overflow, and checked before the list grows.
    // An end before the start gives an empty list, and 1..3.5 gives 1, 2 and 3.
    if (to - from > kLongestRange) throw Error("the range is too long");
    Json list = Json::array();
    for (int number = from; number <= to; ++number) {
        list.push_back(number);
    }
    return list;
}

}  // namespace packer
