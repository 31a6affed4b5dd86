#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace standin {

using Amount = std::int64_t;

enum class Kind { Character = 1, Equipment, Skill };

enum Stat { Attack, Defence, Health, Crit, CritDamage, Toughness, StatCount };
using Stats = std::array<int, StatCount>;

constexpr int kTopGrade = 18;
constexpr int kTopStars = 15;

struct Card {
    int id = 0;      // 0 until a player owns it
    int design = 0;  // its entry of the catalogue
    int level = 1;
    int experience = 0;
    int stars = 1;
    int grade = 1;
    int growth = 10;  // in tenths
    int cultivation = 0;
    Stats trained{};

    Kind kind() const;
    int equipmentSlot() const;  // 1 to 6

    Stats baseStats() const;
    Stats cultivatedStats() const;
    Stats totalStats() const;
    int power() const;

    int topLevel() const;  // of its grade
    int experienceToLevelUp() const;
    int experienceToTopLevel() const;
    // A card outgrows neither its grade nor its owner.
    void gainExperience(int gained, int ownerLevel);

    bool operator==(const Card&) const = default;
};

Stats operator+(Stats left, const Stats& right);
Stats operator-(Stats left, const Stats& right);
int powerOf(const Stats& stats);

// Counts by item id. The fragments of a character go by the character's design id.
using Items = std::map<int, Amount>;

// Anything that is given or paid.
struct Bundle {
    Amount experience = 0;
    Amount gold = 0;
    Amount silver = 0;
    Amount tokens = 0;
    std::vector<Card> cards;
    Items items;

    Bundle& operator+=(const Bundle& more);
    Bundle times(int count) const;

    bool operator==(const Bundle&) const = default;
};

}  // namespace standin
