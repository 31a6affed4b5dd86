#pragma once

#include <algorithm>

#include "core/records/Record.h"

/// The values are those of `currentPalaceId`, and number the buildings' pictures.
enum class Building { Worship = 1, Rest, Alchemy, Hunting, Fishing, Greeting };

/// The state of the palace's buildings: `oPalace`.
class Palace : public Record {
public:
    using Record::Record;

    /// Rest can be claimed from the first, and stops accruing at the second.
    static constexpr std::int64_t kShortestRest = 300, kLongestRest = 86400;

    /// The buildings that count down to their next yield, and that open with the player's level.
    static constexpr bool isWorkshop(Building building) {
        return building >= Building::Alchemy && building <= Building::Fishing;
    }

    /// The server switches a building off with a negative clock.
    bool isInService(Building building) const {
        const Value clock = data[keyOf(building)];
        return clock.isNumeric() && clock.toNumber() >= 0;
    }
    /// The time rested, or a workshop's time to go.
    std::int64_t seconds(Building building) const {
        const std::int64_t clock = data[keyOf(building)].toLong();
        return building == Building::Rest ? std::min(clock, kLongestRest) : clock;
    }
    bool isReady(Building building) const {
        if (!isInService(building)) return false;
        if (building == Building::Rest) return seconds(building) >= kShortestRest;
        return seconds(building) == (building == Building::Worship ? 1 : 0);
    }

    Value worshipGold() const { return data["cv1"].split()[0]; }
    Value worshipSilver() const { return data["cv1"].split()[1]; }
    Value fishingInterval() const { return data["cv5"].split()[0]; }
    Value fishingCost() const { return data["cv5"].split()[1]; }

    /// What a building's clock reads one second after it has read `seconds`.
    static constexpr std::int64_t secondAfter(Building building, std::int64_t seconds) {
        if (building == Building::Rest) return std::min(seconds + 1, kLongestRest);
        return isWorkshop(building) && seconds > 0 ? seconds - 1 : seconds;
    }
    static void countSecond(Value& palace, Building building) {
        if (const Palace now{palace}; now.isInService(building))
            palace.set(keyOf(building), secondAfter(building, now.seconds(building)));
    }

private:
    static std::string keyOf(Building building) { return "ct" + std::to_string(static_cast<int>(building)); }
};
