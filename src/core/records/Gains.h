#pragma once

#include "core/records/Reward.h"

/// What the server has granted: `oAward`, and with its stars the outcome of a fight or a sweep, `oPoint`.
class Gains : public Record {
public:
    using Record::Record;

    Value experience() const { return data["e"]; }
    Value gold() const { return data["g"]; }
    Value silver() const { return data["s"]; }
    Value greenTokens() const { return data["p"]; }
    Value cards() const { return data["cs"]; }
    Value items() const { return data["ts"]; }
    RewardList rewards() const { return Reward::listOf(cards(), items()); }
    int rewardCount() const { return cards().size() + items().size(); }

    /// Only in an outcome: 0 for a defeat, 1 to 3 for a victory.
    int stars() const { return data["n"].toInt(); }
    bool isVictory() const { return stars() >= 1 && stars() <= 3; }
};
