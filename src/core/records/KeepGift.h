#pragma once

#include "core/records/Presence.h"
#include "core/records/Reward.h"

/// The gift that the player is waiting for: `oTgift`.
class KeepGift : public Record {
public:
    using Record::Record;

    Value stage() const { return data["m"]; }
    bool isAnyLeft() const { return stage().toNumber() > 0; }
    std::string name() const { return isSetByValue(data["n"]) ? data["n"].text() : "大礼包"; }

    Value gold() const { return amount(0); }
    Value silver() const { return amount(1); }
    Value greenTokens() const { return amount(2); }
    Value items() const { return data["ts"]; }
    Value cards() const { return data["cs"]; }
    RewardList rewards() const { return Reward::listOf(cards(), items()); }

    /// The later gifts must be claimed in time once they are open, or else be unlocked for gold.
    bool canExpire() const { return stage().toNumber() >= kFirstExpiringStage; }
    std::int64_t secondsToClaim() const { return data["gt"].toLong(); }
    Value unlockPrice() const { return data["g"]; }

    static void countSecond(Value& gift) { gift.set("gt", KeepGift{gift}.secondsToClaim() - 1); }

private:
    static constexpr int kFirstExpiringStage = 5;

    Value amount(int index) const {
        const Value field = data["gs"].split()[index];
        return field ? field : Value(0);
    }
};
