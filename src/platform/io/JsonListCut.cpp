#include "platform/io/JsonListCut.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Longer whole numbers may not fit 64 bits, and the parser reads them as doubles, which may overflow.
constexpr std::size_t kLongestSureInteger = 18;
constexpr std::size_t kHexDigits = 4;
/// The bytes that continue a character of several.
constexpr unsigned kContinuationLow = 0x80, kContinuationHigh = 0xBF;

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool isWhitespace(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool within(unsigned value, unsigned low, unsigned high) {
    return value >= low && value <= high;
}

/// The first half of a character beyond the 16-bit range, written as two escapes.
bool isHighSurrogate(unsigned unit) {
    return within(unit, 0xD800, 0xDBFF);
}

bool isLowSurrogate(unsigned unit) {
    return within(unit, 0xDC00, 0xDFFF);
}

/// Of a number that a double cannot hold, whether it is too small rather than too large: the parser takes the
/// first, as 0 or nearly, and refuses the second. It goes by the power of ten of the first significant digit.
bool isBelowADouble(std::string_view number) {
    constexpr long long kFarBeyond = 1'000'000'000;
    std::size_t at = number.starts_with('-') ? 1 : 0;
    const std::size_t integerEnd = std::min(number.find_first_of(".eE", at), number.size());
    long long power = static_cast<long long>(integerEnd - at) - 1;
    if (number.substr(at, integerEnd - at) == "0") {
        const std::size_t firstFigure = number.find_first_of("123456789", integerEnd);
        const std::size_t exponentAt = std::min(number.find_first_of("eE", integerEnd), number.size());
        if (firstFigure >= exponentAt) return false;
        power = -static_cast<long long>(firstFigure - integerEnd);
    }
    long long exponent = 0, sign = 1;
    if (const std::size_t mark = number.find_first_of("eE"); mark != std::string_view::npos) {
        for (const char byte : number.substr(mark + 1)) {
            if (byte == '-') sign = -1;
            if (isDigit(byte)) exponent = std::min(exponent * 10 + (byte - '0'), kFarBeyond);
        }
    }
    return power + sign * exponent < 0;
}

/// Reads past JSON: loosely where the parser will read the text itself, and strictly, as the parser would,
/// where it will not.
class ListCutter {
public:
    ListCutter(std::string_view json, std::size_t mostItems, std::size_t mostDepth)
        : json(json), mostItems(mostItems), mostDepth(mostDepth) {}

    std::optional<JsonListCut> cut() {
        if (json.starts_with(kByteOrderMark)) at = kByteOrderMark.size();
        // Damage stays for the parser to find, as it would have, without reading the lists cut before it.
        while (at < json.size() && step()) {
        }
        if (isUnsure || result.longestCut == 0) return std::nullopt;
        result.text.append(json.substr(keptFrom));
        return std::move(result);
    }

private:
    struct Open {
        bool isList;
        std::size_t commas = 0;
        /// Whether anything but whitespace stands since the opening bracket or the last comma: a comma counts
        /// an item only after one, or a cut could take away the very comma that damages the text.
        bool itemBegun = false;
    };

    /// One byte or string of the text that the parser reads; false where the pass cannot be sure of it.
    bool step() {
        const char byte = json[at];
        if (!open.empty() && !isWhitespace(byte) && byte != ',') open.back().itemBegun = true;
        switch (byte) {
            case '"': return skipStringLoosely();
            case '[':
            case '{': open.push_back({json[at++] == '['}); return open.size() <= mostDepth;
            case ']':
            case '}':
                if (open.empty() || open.back().isList != (json[at++] == ']')) return false;
                open.pop_back();
                return true;
            case ',': ++at; return open.empty() || !open.back().isList || countItem(open.back());
            default: ++at; return true;
        }
    }

    /// Just past a comma of `list`.
    bool countItem(Open& list) {
        if (!std::exchange(list.itemBegun, false)) return false;
        return ++list.commas != mostItems || cutRestOfList();
    }

    /// Just past the comma after a full list's last kept item: everything up to its closing bracket goes, or
    /// up to the first damaged item, which is left for the parser to refuse.
    bool cutRestOfList() {
        const std::size_t from = at - 1;
        // The items followed by a comma, which are whole: another byte may go on with the item's own word.
        std::size_t items = 0;
        std::size_t commaBefore = from;
        while (skipValue(open.size())) {
            skipWhitespace();
            if (isAt(']')) {
                cutAway(from, at, items + 1);
                return true;
            }
            if (!isAt(',')) break;
            ++items;
            commaBefore = at++;
        }
        cutAway(from, commaBefore, items);
        return false;
    }

    /// Cuts the `items` whole items between `from` and `to`.
    void cutAway(std::size_t from, std::size_t to, std::size_t items) {
        if (items == 0) return;
        result.text.append(json.substr(keptFrom, from - keptFrom));
        keptFrom = to;
        result.longestCut = std::max(result.longestCut, mostItems + items);
    }

    /// Any byte but an unescaped quote belongs to the string; the parser checks the rest.
    bool skipStringLoosely() {
        // An escape is two bytes long: a backslash and the byte it escapes.
        for (++at;; at += 2) {
            at = json.find_first_of("\"\\", at);
            if (at >= json.size()) return false;
            if (json[at] == '"') {
                ++at;
                return true;
            }
        }
    }

    /// A whole value within `depth` open containers, with the whitespace before it.
    bool skipValue(std::size_t depth) {
        skipWhitespace();
        if (at == json.size()) return false;
        switch (json[at]) {
            case '"': return skipString();
            case '[': return depth < mostDepth && skipList(depth + 1);
            case '{': return depth < mostDepth && skipObject(depth + 1);
            case 't': return take("true");
            case 'f': return take("false");
            case 'n': return take("null");
            default: return skipNumber();
        }
    }

    bool skipList(std::size_t depth) {
        ++at;
        skipWhitespace();
        if (take(']')) return true;
        do {
            if (!skipValue(depth)) return false;
            skipWhitespace();
        } while (take(','));
        return take(']');
    }

    bool skipObject(std::size_t depth) {
        ++at;
        skipWhitespace();
        if (take('}')) return true;
        do {
            skipWhitespace();
            if (!isAt('"') || !skipString()) return false;
            skipWhitespace();
            if (!take(':') || !skipValue(depth)) return false;
            skipWhitespace();
        } while (take(','));
        return take('}');
    }

    bool skipString() {
        for (++at; at < json.size();) {
            const auto byte = static_cast<unsigned char>(json[at]);
            if (byte == '"') {
                ++at;
                return true;
            }
            if (byte < ' ') return false;
            if (byte == '\\') {
                if (!skipEscape()) return false;
            } else if (byte < 0x80) {
                ++at;
            } else if (!skipMultibyte()) {
                return false;
            }
        }
        return false;
    }

    bool skipEscape() {
        ++at;
        if (at < json.size() && std::string_view("\"\\/bfnrt").find(json[at]) != std::string_view::npos) {
            ++at;
            return true;
        }
        const auto unit = codeUnit();
        if (!unit || isLowSurrogate(*unit)) return false;
        if (!isHighSurrogate(*unit)) return true;
        if (!take('\\')) return false;
        const auto low = codeUnit();
        return low && isLowSurrogate(*low);
    }

    /// `uXXXX`, past the backslash.
    std::optional<unsigned> codeUnit() {
        if (!take('u') || json.size() - at < kHexDigits) return std::nullopt;
        unsigned unit = 0;
        const char* end = json.data() + at + kHexDigits;
        const auto [stop, error] = std::from_chars(json.data() + at, end, unit, 16);
        // from_chars takes no sign, but a hex digit may be missing.
        if (error != std::errc() || stop != end) return std::nullopt;
        at += kHexDigits;
        return unit;
    }

    /// A character of two to four bytes, in the shortest form, within Unicode and no surrogate: the second
    /// byte's range narrows for the leads that could start anything else.
    bool skipMultibyte() {
        const auto lead = static_cast<unsigned char>(json[at]);
        unsigned secondLow = kContinuationLow, secondHigh = kContinuationHigh;
        std::size_t length = 0;
        if (within(lead, 0xC2, 0xDF)) {
            length = 2;
        } else if (within(lead, 0xE0, 0xEF)) {
            length = 3;
            if (lead == 0xE0) secondLow = 0xA0;
            if (lead == 0xED) secondHigh = 0x9F;
        } else if (within(lead, 0xF0, 0xF4)) {
            length = 4;
            if (lead == 0xF0) secondLow = 0x90;
            if (lead == 0xF4) secondHigh = 0x8F;
        } else {
            return false;
        }
        if (json.size() - at < length) return false;
        for (std::size_t index = 1; index < length; ++index) {
            const auto byte = static_cast<unsigned char>(json[at + index]);
            if (!(index == 1 ? within(byte, secondLow, secondHigh)
                             : within(byte, kContinuationLow, kContinuationHigh)))
                return false;
        }
        at += length;
        return true;
    }

    bool skipNumber() {
        const std::size_t start = at;
        take('-');
        if (!take('0') && !skipDigits()) return false;
        bool isWhole = true;
        if (take('.')) {
            isWhole = false;
            if (!skipDigits()) return false;
        }
        if (take('e') || take('E')) {
            isWhole = false;
            if (!take('+')) take('-');
            if (!skipDigits()) return false;
        }
        if (isWhole && at - start <= kLongestSureInteger) return true;
        // The parser refuses what overflows a double, and takes what underflows it.
        double number = 0;
        const char* end = json.data() + at;
        const auto [stop, error] = std::from_chars(json.data() + start, end, number);
        if (stop != end) isUnsure = true;
        if (error == std::errc::result_out_of_range) return isBelowADouble(json.substr(start, at - start));
        return stop == end && error == std::errc();
    }

    bool skipDigits() {
        const std::size_t start = at;
        while (at < json.size() && isDigit(json[at]))
            ++at;
        return at > start;
    }

    void skipWhitespace() {
        while (at < json.size() && isWhitespace(json[at]))
            ++at;
    }

    bool isAt(char byte) const { return at < json.size() && json[at] == byte; }

    bool take(char byte) {
        if (!isAt(byte)) return false;
        ++at;
        return true;
    }

    bool take(std::string_view word) {
        if (json.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    const std::string_view json;
    const std::size_t mostItems;
    const std::size_t mostDepth;
    std::size_t at = 0;
    std::vector<Open> open;
    JsonListCut result;
    /// Where the text after the last cut starts.
    std::size_t keptFrom = 0;
    /// Whether the pass met what the parser may take although the pass cannot: then it must read it all.
    bool isUnsure = false;
};

}  // namespace

std::optional<JsonListCut> JsonListCut::of(std::string_view json, std::size_t mostItems,
                                           std::size_t mostDepth) {
    if (mostItems == 0 || mostItems >= json.size()) return std::nullopt;
    return ListCutter(json, mostItems, mostDepth).cut();
}
