#pragma once

#include "core/records/Record.h"

/// The server's time of day and what is waiting for the player: `oCph`.
class Pending : public Record {
public:
    using Record::Record;

    /// The value is the number in the counter's key.
    enum Counter {
        Rumours = 1,
        Mail = 2,
        Palace = 3,
        Greeting = 4,
        DailyTasks = 5,
        WorldBoss = 6,
        StoreGifts = 7,
        Arena = 8,
        FirstTopUp = 9,
        TopUpTip = 11,
        SupplierTip = 12,
        FlagWar = 13,
        RecruitDiscount = 14,
        BlessDiscount = 15,
    };

    std::int64_t secondsOfDay() const { return data["t"].toLong(); }
    Value count(Counter counter) const { return data[keyOf(counter)]; }
    bool has(Counter counter) const { return count(counter).toNumber() > 0; }

    static void raise(Value& pending, Counter counter) {
        pending.set(keyOf(counter), pending[keyOf(counter)].toLong() + 1);
    }

private:
    static std::string keyOf(Counter counter) { return "t" + std::to_string(counter); }
};
