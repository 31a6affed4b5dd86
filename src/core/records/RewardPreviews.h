/*
 * Wraps the entries of the reward previews: packs with an item's fields and a list of cards, and
 * rewards by rank.
 */
#pragma once

#include "core/records/CardRecord.h"

/// An entry of `oTwboss` or `oTwchallenge`.
class RewardPack : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& preview) { return preview["ts"]; }

    Value itemId() const { return data["i"]; }
    Value name() const { return data["n"]; }
    Value hint() const { return data["h"]; }
    Value description() const { return data["d"]; }
    int cardCount() const { return data["cs"].size(); }
    // The card lies one level down, under `ccb` in its entry; indexes run from 0 to `cardCount() -
    // 1`.
    CardRecord card(int index) const { return CardRecord{data["cs"][index]["ccb"]}; }
};

/// An entry of `oTwrank`.
class RankReward : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& preview) { return preview["ts"]; }

    Value ranks() const { return data["o"]; }
    Value reward() const { return data["g"]; }
};
