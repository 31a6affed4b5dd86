/*
 * Splits a grade number into a step and a tier, and looks up colours and names by them. Each
 * lookup checks validity first, directly or through a step of 0, so the table indexes stay in
 * range. Steps and tiers count from 1, hence the `- 1` wherever they index.
 */
#include "toolkit/views/Quality.h"

#include "toolkit/Colours.h"

namespace {

struct Step {
    const char* name;
    Colour card, chat;
};

constexpr Step kSteps[] = {
    {"六品", 0x00CCCC, 0x00CCCC}, {"五品", 0x66FF00, 0x5DCD12}, {"四品", 0x0099FF, 0x179CE1},
    {"三品", 0xCC00FF, 0xC859D5}, {"二品", 0xFF9900, 0xFF8400}, {"一品", 0xFF0000, 0xDF4E4E},
};
constexpr const char* kTierPrefixes[] = {"", "圣·", "尊·"};
constexpr int kStepsPerTier = std::size(kSteps);
constexpr int kHighestGrade = kStepsPerTier * std::size(kTierPrefixes);

}  // namespace

bool Quality::isValid() const {
    return number >= 1 && number <= kHighestGrade;
}

bool Quality::isOutOfRange() const {
    return number != 0 && !isValid();
}

// Grade 8 gives 7 % 6 + 1 = 2, and its tier is 7 / 6 + 1 = 2, so its name is "圣·五品".
int Quality::step() const {
    return isValid() ? (number - 1) % kStepsPerTier + 1 : 0;
}

int Quality::tier() const {
    return isValid() ? (number - 1) / kStepsPerTier + 1 : 0;
}

Colour Quality::colour() const {
    return step() > 0 ? kSteps[step() - 1].card : kWhite;
}

Colour Quality::chatColour() const {
    return step() > 0 ? kSteps[step() - 1].chat : kWhite;
}

std::string Quality::gradeName() const {
    return isValid() ? namePrefix() + kSteps[step() - 1].name : "";
}

std::string Quality::namePrefix() const {
    return isValid() ? kTierPrefixes[tier() - 1] : "";
}
