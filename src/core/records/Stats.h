#pragma once

#include <array>
#include <string>

#include "platform/io/Value.h"

/// One of a card's six stats: its key in a record, and its labels.
struct Stat {
    const char* key;
    const char* detailLabel;
    const char* shortLabel;
    const char* trainingLabel;
};

/// In the order of every comma list of stats.
inline constexpr std::array<Stat, 6> kStats{{
    {"atk", "攻击：", "攻击", "攻 击："},
    {"def", "防御：", "防御", "防 御："},
    {"blo", "血量：", "生命", "血 量："},
    {"str", "爆击：", "爆击", "爆 击："},
    {"hur", "爆伤：", "爆伤", "爆 伤："},
    {"tes", "韧性：", "韧性", "韧 性："},
}};

/// Stat panels have two columns of three.
inline constexpr int kStatsPerColumn = 3;

/// "120 (100{+20})": the bonus is in braces, to be highlighted.
inline std::string statWithBonus(const Value& total, const Value& base) {
    return total.text() + " (" + base.text() + "{+" + Value(total.toNumber() - base.toNumber()).text() + "})";
}

/// "120{+5}" for a stat of the left column, "120{ + 5}" for one of the right.
inline std::string statWithGain(int statIndex, const Value& value, const Value& gain) {
    return value.text() + (statIndex < kStatsPerColumn ? "{+" : "{ + ") + gain.text() + "}";
}
