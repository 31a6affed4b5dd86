#include "platform/io/Utf8.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
constexpr unsigned kContinuationMark = 0x80, kContinuationMask = 0x3F, kContinuationBits = 6;

/// By the number of continuation bytes: the lead byte's mark, and the lowest character that needs so many.
constexpr unsigned kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
constexpr int kMostContinuations = 3;

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

bool isContinuation(unsigned char byte) {
    return (byte & ~kContinuationMask) == kContinuationMark;
}

/// Takes one character, or one broken sequence, off the front of `text`: nothing for the latter.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    if (lead < kContinuationMark) return lead;
    if (lead < kLeadMark[1] || lead >= 0xF8) return std::nullopt;

    const int continuations = lead >= kLeadMark[3] ? 3 : lead >= kLeadMark[2] ? 2 : 1;
    char32_t code = lead - kLeadMark[continuations];
    for (int taken = 0; taken < continuations; ++taken) {
        if (text.empty() || !isContinuation(text.front())) return std::nullopt;
        code = code << kContinuationBits | (text.front() & kContinuationMask);
        text.remove_prefix(1);
    }
    if (code < kLowest[continuations] || !isCharacter(code)) return std::nullopt;
    return code;
}

/// The length of the run of ASCII bytes that starts `text`, read a word at a time.
std::size_t asciiRun(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t run = 0;
    for (std::uint64_t word = 0; text.size() - run >= sizeof word; run += sizeof word) {
        std::memcpy(&word, text.data() + run, sizeof word);
        if (word & kHighBits) break;
    }
    while (run < text.size() && static_cast<unsigned char>(text[run]) < kContinuationMark)
        ++run;
    return run;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        characters += takeCharacter(text).value_or(kReplacement);
    }
    return characters;
}

std::string Utf8::encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = kReplacement;
        int continuations = (code >= kLowest[1]) + (code >= kLowest[2]) + (code >= kLowest[3]);
        text += static_cast<char>(kLeadMark[continuations] | code >> kContinuationBits * continuations);
        while (continuations-- > 0) {
            text += static_cast<char>(kContinuationMark |
                                      (code >> kContinuationBits * continuations & kContinuationMask));
        }
    }
    return text;
}

int Utf8::length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        takeCharacter(text);
    }
    return count;
}

bool Utf8::isValid(std::string_view text) {
    while (!text.empty()) {
        text.remove_prefix(asciiRun(text));
        if (!text.empty() && !takeCharacter(text)) return false;
    }
    return true;
}

std::string Utf8::repair(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        const std::size_t ascii = asciiRun(text);
        repaired += text.substr(0, ascii);
        text.remove_prefix(ascii);
        if (text.empty()) break;
        const std::string_view rest = text;
        if (takeCharacter(text)) {
            repaired += rest.substr(0, rest.size() - text.size());
        } else {
            repaired += kReplacementBytes;
        }
    }
    return repaired;
}

std::string_view Utf8::prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // A longer run of continuation bytes is broken anyway, and may be cut anywhere.
    for (int back = 0; back < kMostContinuations && end > 0 && isContinuation(text[end]); ++back) {
        --end;
    }
    return text.substr(0, end);
}
