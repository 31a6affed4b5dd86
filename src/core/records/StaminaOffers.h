/*
 * Reads the counters and limits straight from the block, while the offer's id and price come from
 * the first entry of its `ts` list; later entries are not looked at.
 */
#pragma once

#include "core/records/Record.h"

/// The terms on which stamina can be bought: `oPower`.
class StaminaOffers : public Record {
public:
    using Record::Record;

    Value boughtToday() const { return data["n1"]; }
    Value dailyLimit() const { return data["n2"]; }
    Value nextVipLimit() const { return data["n3"]; }
    Value vipLevel() const { return data["v"]; }

    bool hasOffer() const { return offer().isSet(); }
    Value offerId() const { return offer()["i"]; }
    Value price() const { return offer()["g"]; }

private:
    Value offer() const { return data["ts"][0]; }
};
