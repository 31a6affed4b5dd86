#pragma once

#include "core/records/Attempts.h"
#include "core/records/GuildLists.h"
#include "toolkit/views/Quality.h"

class GuildBoss : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    CardFace face() const { return {.templateId = data["c"], .name = data["n"], .stars = data["s"]}; }
    /// In percent.
    Value progress() const { return data["r"]; }
    bool isFinished() const { return progress().toInt() >= 100; }
    /// Today's, as "done/most".
    Value fights() const { return data["m"]; }
    bool hasFreeFight() const { return Attempts{fights()}.used() < 1; }
    Value points() const { return data["d"]; }
    Value reviveGold() const { return data["g"]; }
};

/// The boss campaign: `oGbinfo`, whose rows are the bosses.
class GuildCampaign : public GuildList {
public:
    using GuildList::GuildList;

    std::int64_t secondsToOpening() const { return data["t"].toLong(); }
    /// Today's over all bosses, as "done/most".
    Value fights() const { return data["m"]; }
    bool hasFightsLeft() const { return Attempts{fights()}.areLeft(); }

    static void setSecondsToOpening(Value& campaign, std::int64_t seconds) { campaign.set("t", seconds); }
    /// The rows of one boss in `oGbsort`.
    static Value damageRanking(const Value& rankings, int boss) { return rankings[boss]["bs"]; }
};
