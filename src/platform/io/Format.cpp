/*
 * Writes numbers with fixed decimals, and local times by replacing the letter groups of a pattern
 * one kind after another.
 */
#include "platform/io/Format.h"

#include <algorithm>
#include <ctime>

#include <fmt/core.h>

namespace {

constexpr int kMaxDecimals = 20;
constexpr Milliseconds kMillisecondsPerSecond = 1000;
constexpr int kFirstCountedYear = 1900, kLastYear = 9999;

// `offset` turns the count in `std::tm` into the written one: months start at 0 there, and years
// at 1900.
struct DateField {
    std::string_view letters;
    int std::tm::*value;
    int offset = 0;
};

constexpr DateField kDateFields[] = {
    {"yyyy", &std::tm::tm_year, kFirstCountedYear},
    {"MM", &std::tm::tm_mon, 1},
    {"dd", &std::tm::tm_mday},
    {"HH", &std::tm::tm_hour},
    {"mm", &std::tm::tm_min},
    {"ss", &std::tm::tm_sec},
};

}  // namespace

std::string Format::fixed(double number, int decimals) {
    // A negative count of decimals gives none.
    return fmt::format("{:.{}f}", number, std::clamp(decimals, 0, kMaxDecimals));
}

std::string Format::date(Milliseconds sinceEpoch, std::string_view pattern) {
    const std::time_t seconds = sinceEpoch / kMillisecondsPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // Beyond 9999 a year would outgrow the four places of `yyyy`.
    if (const int year = local.tm_year + kFirstCountedYear; year < 1 || year > kLastYear) return {};

    std::string text(pattern);
    for (const auto& [letters, value, offset] : kDateFields) {
        for (std::size_t at = text.find(letters); at != text.npos; at = text.find(letters, at)) {
            // Zeros fill the number to the letters' width, so March, held as 2, turns `MM` into
            // `03`. Digits match no letters, so the search can go on from the same place.
            text.replace(at, letters.size(), fmt::format("{:0{}}", local.*value + offset, letters.size()));
        }
    }
    return text;
}
