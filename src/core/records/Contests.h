#pragma once

#include "core/records/Attempts.h"
#include "core/records/BossCard.h"
#include "core/records/Record.h"

/// A player in a list of the world boss, the arena, the fame ladder or plunder. Each list has some of these.
class Contestant : public Record {
public:
    using Record::Record;

    Value id() const { return data["u"]; }
    Value rank() const { return data["o"]; }
    Value name() const { return data["n"]; }
    Value level() const { return data["l"]; }
    Value guildName() const { return data["d"]; }
    Value honour() const { return data["c"]; }
    /// What the list is ranked by: damage, points or battle power.
    Value score() const { return data["s"]; }

    /// Only in plunder.
    Value power() const { return data["p"]; }
    Value gold() const { return data["g"]; }
};

/// What the records of the four modes share.
class Contest : public Record {
public:
    using Record::Record;

    Attempts attempts() const { return Attempts{data["m"]}; }
    Value rows() const { return data["ts"]; }
    Contestant ownRow() const { return Contestant{data["us"][0]}; }
};

/// `oBoss`.
class WorldBossRecord : public Contest {
public:
    using Contest::Contest;

    Value id() const { return data["i"]; }
    BossCard card() const { return BossCard{data["c"]}; }
    /// "now/max"
    Value hitPoints() const { return data["h"]; }
    Value revivePrice() const { return data["g"]; }
    std::int64_t secondsToArrival() const { return data["t"].toLong(); }

    static void countDown(Value& boss) { boss.set("t", boss["t"].toLong() - 1); }
};

class StreakReward : public Record {
public:
    using Record::Record;

    Value wins() const { return data["m"]; }
    Value gold() const { return data["g"]; }
    Value silver() const { return data["s"]; }
};

/// `oChallenge`.
class ArenaRecord : public Contest {
public:
    using Contest::Contest;

    Value nextVipLimit() const { return data["t"]; }
    Value streak() const { return data["w"]; }
    Value streakRewards() const { return data["ws"]; }
};

/// `oRanking`. Its `rows` are the players around the player's own place.
class LadderRecord : public Contest {
public:
    using Contest::Contest;

    Value topRows() const { return data["ks"]; }
};

/// A text such as "3,120": how many robberies there were, and their gold.
struct Robberies {
    Value count, gold;

    explicit Robberies(const Value& text) : count(text.split()[0]), gold(text.split()[1]) {}
};

/// `oRob`. Its `rows` are today's robbers.
class PlunderRecord : public Contest {
public:
    using Contest::Contest;

    Value treasuryGold() const { return data["g"]; }
    Value balance() const { return data["t"]; }
    Robberies suffered() const { return Robberies{data["f"]}; }
    Robberies committed() const { return Robberies{data["r"]}; }
    bool mayRob() const { return committed().count.toLong() < attempts().limit(); }
    Contestant foundPlayer() const { return ownRow(); }
};
