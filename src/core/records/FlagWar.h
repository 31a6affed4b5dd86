/*
 * Reads the flag war's map and the fight at one building out of the server's objects, and writes
 * countdowns and building states back. `FlagWar::building` wraps a row by its index; after its
 * setters have run, `setBuilding` puts that row into the map. The static setters work on the raw
 * `Value` that the caller passes, not on a record around it.
 */
#pragma once

#include "core/records/BossCard.h"
#include "core/records/GuildLists.h"

class FlagBuilding : public Record {
public:
    using Record::Record;

    /// The values are the server's, which may send others too.
    enum class State { RewardDue = 1, AwaitingFlag, Countdown, Fighting, Results };

    int id() const { return data["i"].toInt(); }
    // A plain cast: a number outside the list comes through as a `State` that has no name.
    State state() const { return static_cast<State>(data["f"].toInt()); }
    std::int64_t secondsToFight() const { return data["t"].toLong(); }
    Value tally() const { return data["m"]; }

    void setState(State state) { data.set("f", static_cast<int>(state)); }
    void setSecondsToFight(std::int64_t seconds) { data.set("t", seconds); }
};

/// The flag war's map: `oGwboss`, whose rows are the buildings.
class FlagWar : public GuildList {
public:
    using GuildList::GuildList;

    FlagBuilding building(int index) const { return FlagBuilding{rows()[index]}; }
    std::int64_t secondsToReward() const { return data["t"].toLong(); }

    static void setSecondsToReward(Value& war, std::int64_t seconds) { war.set("t", seconds); }
    // Takes the list out, replaces the row at `index` and stores the list under `ts` again.
    static void setBuilding(Value& war, int index, const FlagBuilding& building) {
        Value buildings = FlagWar{war}.rows();
        buildings.set(index, building.value());
        war.set("ts", buildings);
    }
};

/// The fight at one building: `oGwinfo`, whose rows rank the guilds.
class FlagFight : public GuildList {
public:
    using GuildList::GuildList;

    BossCard boss() const { return BossCard{data["c"]}; }
    Value hitPoints() const { return data["h"]; }
    std::int64_t ownResult() const { return data["b"].toLong(); }
    std::int64_t ownFights() const { return data["m"].toLong(); }
    std::int64_t secondsLeft() const { return data["t"].toLong(); }
    std::int64_t reviveGold() const { return data["g"].toLong(); }
    // Derived, not sent: a revive price of 5 makes this 50.
    std::int64_t quickBattleGold() const { return 10 * reviveGold(); }

    static void setSecondsLeft(Value& fight, std::int64_t seconds) { fight.set("t", seconds); }
};
