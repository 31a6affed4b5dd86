#include "standin/model/Card.h"

#include <algorithm>

namespace standin {
namespace {

// A design id reads as the kind, two digits of group (for equipment the slot) and three of number.
constexpr int kKindDigit = 100000;
constexpr int kGroupDigit = 1000;

constexpr std::array<Stats, 3> kWeightsByKind{
    {{30, 12, 150, 6, 8, 5}, {4, 2, 16, 1, 1, 1}, {6, 1, 10, 2, 2, 1}}};
constexpr Stats kPerCultivationStep{6, 3, 30, 1, 2, 1};
constexpr int kLevelsPerGrade = 10;

}  // namespace

Kind Card::kind() const {
    return static_cast<Kind>(design / kKindDigit);
}

int Card::equipmentSlot() const {
    return design % kKindDigit / kGroupDigit;
}

Stats Card::baseStats() const {
    const int strength = (20 + level * growth / 5) * (8 + grade + stars);
    Stats stats = kWeightsByKind.at(static_cast<int>(kind()) - 1);
    for (int& stat : stats) {
        stat = stat * strength / 100;
    }
    return stats;
}

Stats Card::cultivatedStats() const {
    Stats stats = kPerCultivationStep;
    for (int& stat : stats) {
        stat *= cultivation;
    }
    return stats;
}

Stats Card::totalStats() const {
    return baseStats() + trained + cultivatedStats();
}

int Card::power() const {
    return powerOf(totalStats());
}

int Card::topLevel() const {
    return kLevelsPerGrade * grade;
}

int Card::experienceToLevelUp() const {
    return 40 * level;
}

int Card::experienceToTopLevel() const {
    int missing = -experience;
    for (Card later = *this; later.level < topLevel(); ++later.level) {
        missing += later.experienceToLevelUp();
    }
    return std::max(missing, 0);
}

void Card::gainExperience(int gained, int ownerLevel) {
    const int limit = std::min(topLevel(), ownerLevel);
    if (level >= limit) return;
    for (experience += gained; level < limit && experience >= experienceToLevelUp(); ++level) {
        experience -= experienceToLevelUp();
    }
    if (level == limit) experience = 0;
}

Stats operator+(Stats left, const Stats& right) {
    std::ranges::transform(left, right, left.begin(), [](int a, int b) { return a + b; });
    return left;
}

Stats operator-(Stats left, const Stats& right) {
    std::ranges::transform(left, right, left.begin(), [](int a, int b) { return a - b; });
    return left;
}

int powerOf(const Stats& stats) {
    return stats[Attack] + stats[Defence] + stats[Health] / 5 + stats[Crit] + stats[CritDamage] +
           stats[Toughness];
}

Bundle& Bundle::operator+=(const Bundle& more) {
    experience += more.experience;
    gold += more.gold;
    silver += more.silver;
    tokens += more.tokens;
    cards.insert(cards.end(), more.cards.begin(), more.cards.end());
    for (const auto& [item, count] : more.items) {
        items[item] += count;
    }
    return *this;
}

Bundle Bundle::times(int count) const {
    Bundle sum;
    for (int added = 0; added < count; ++added) {
        sum += *this;
    }
    return sum;
}

}  // namespace standin
