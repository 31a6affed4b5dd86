#pragma once

#include "core/records/CardRecord.h"
#include "core/records/Presence.h"
#include "core/records/Record.h"

/// So much gold for so many yuan: a tier of the top-up window, or a prepaid card's face value.
class PayTier : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    Value price() const { return data["r"]; }
    Value gold() const { return data["g"]; }
    /// Alipay, SMS, UnionPay and Tenpay, from 0.
    bool takesMethod(int method) const { return data["q"].split()[method] == 1; }
};

/// The price list and the award for topping up: `oPayratio`.
class PayRatio : public Record {
public:
    using Record::Record;

    Value goldToppedUp() const { return data["p"]; }
    /// 0 or absent at the top level.
    Value goldToNextVip() const { return data["g"]; }
    Value tiers() const { return data["ts"]; }

    bool hasAward() const { return isSetByValue(data["ccb"]) && isSetByValue(data["m"]); }
    CardRecord awardCard() const { return CardRecord(data["ccb"]); }
    /// Spans between ≮ and ≯ take the card's colour.
    Value awardText() const { return data["m"]; }
    bool isAwardDue() const { return data["f"] == 1; }
};
