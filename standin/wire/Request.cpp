/*
 * Splits a URL into its origin, last path segment and decoded query, then answers typed lookups on
 * the query. The constructor does the splitting by cutting pieces off the front of a view with
 * takeUntil, and decodes only after the cutting is done. The number lookups turn whatever they
 * cannot read into 0, while typed is strict and refuses bad text through require.
 */
#include "standin/wire/Request.h"

#include <charconv>
#include <optional>

#include "standin/model/Refusal.h"

namespace standin {
namespace {

// Removes the text up to and including the separator, and returns what stood before it.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator, find gives npos and the whole text is taken; the min below then leaves
    // an empty rest. "a=1&b=2" cut at '&' gives "a=1" and leaves "b=2".
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

template <typename Number>
std::optional<Number> parsed(std::string_view text, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must fill the whole text: "12x", "", "+5" and values too large for the type give
    // nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Two characters must follow the percent sign. In "5%" or "%zz" the sign stays as it is,
        // and what follows is read on its own turn.
        const bool escape = text[at] == '%' && at + 2 < text.size();
        if (const auto byte = escape ? parsed<unsigned char>(text.substr(at + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

// The well-formed UTF-8 sequences, without the ASCII control characters.
struct Sequence {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t size;
};
// The ranges for the first byte do not overlap, so one row decides. The second byte is narrower
// after E0 and F0 to exclude overlong forms, after ED to exclude surrogates, and after F4 to end
// at U+10FFFF.
constexpr Sequence kPrintable[] = {
    {0x20, 0x7E, 0x00, 0x00, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// The size in bytes of the first character; 0 when it is damaged or not printable.
std::size_t firstCharacterSize(std::string_view text) {
    const auto within = [text](std::size_t at, unsigned char low, unsigned char high) {
        // Past the end a byte counts as 0, which lies outside the ranges tested, so a character
        // cut short is refused.
        const auto byte = static_cast<unsigned char>(at < text.size() ? text[at] : 0);
        return low <= byte && byte <= high;
    };
    for (const Sequence& form : kPrintable) {
        if (!within(0, form.firstLow, form.firstHigh)) continue;
        if (form.size > 1 && !within(1, form.secondLow, form.secondHigh)) return 0;
        for (std::size_t at = 2; at < form.size; ++at) {
            if (!within(at, 0x80, 0xBF)) return 0;
        }
        return form.size;
    }
    return 0;
}

}  // namespace

Request::Request(std::string_view url) {
    const std::string_view address = takeUntil(url, '?');
    const std::size_t slashes = address.find("//");
    schemeAndHost = address.substr(0, slashes == address.npos ? 0 : address.find('/', slashes + 2));
    lastSegment = address.substr(address.rfind('/') + 1);
    while (!url.empty()) {
        std::string_view pair = takeUntil(url, '&');
        const std::string_view key = takeUntil(pair, '=');
        // Decoding after the split lets a value hold an encoded '&' or '='. When a key is
        // repeated, the last value stays.
        query[percentDecoded(key)] = percentDecoded(pair);
    }
}

std::string Request::text(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

int Request::number(const std::string& key) const {
    return parsed<int>(text(key), 10).value_or(0);
}

std::vector<int> Request::numbers(const std::string& key) const {
    const std::string list = text(key);
    std::vector<int> values;
    // Unreadable entries keep their position as 0: "3,,x" gives 3, 0, 0. An empty text gives an
    // empty list, and a trailing comma adds nothing.
    for (std::string_view rest = list; !rest.empty();) {
        values.push_back(parsed<int>(takeUntil(rest, ','), 10).value_or(0));
    }
    return values;
}

std::string Request::typed(const std::string& key, const std::string& label, int maxLength) const {
    const std::string value = text(key);
    require(!value.empty(), label + "不能为空！");
    int length = 0;
    for (std::string_view rest = value; !rest.empty(); ++length) {
        const std::size_t size = firstCharacterSize(rest);
        // Must stand before the cut: a size of 0 would never shorten the rest. The length counts
        // characters, so "沈棠" is 2 although it takes 6 bytes.
        require(size > 0, label + "含有无法识别的字符！");
        rest.remove_prefix(size);
    }
    require(length <= maxLength, label + "太长了！");
    return value;
}

}  // namespace standin
