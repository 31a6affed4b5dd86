#pragma once

#include "core/records/Record.h"
#include "toolkit/views/ItemTiles.h"

/// The reward for one count of greetings.
class GreetingAward : public Record {
public:
    using Record::Record;

    /// The count at which it falls due.
    Value number() const { return data["i"]; }
    AwardKind kind() const { return static_cast<AwardKind>(data["t"].toInt()); }
    /// What they mean depends on the kind.
    Value fields() const { return data["c"].split(); }
    Value doublingVip() const { return data["v"]; }
    bool isDue() const { return data["f"] == 1; }
    bool isClaimed() const { return data["f"] == 2; }
};

/// This month's greetings: `oSignin`.
class Greetings : public Record {
public:
    using Record::Record;

    Value month() const { return data["m"]; }
    Value count() const { return data["d"]; }
    Value awards() const { return data["ts"]; }
};
