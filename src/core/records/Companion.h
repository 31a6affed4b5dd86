#pragma once

#include "core/records/Record.h"

/// A follower that a new player can start with.
class Companion : public Record {
public:
    using Record::Record;

    /// The choice on offer in `oCfg`.
    static Value listOf(const Value& settings) { return settings["cs"]; }

    int id() const { return data["i"].toInt(); }
    Value name() const { return data["n"]; }
    Value templateId() const { return data["c"].split()[0]; }
    bool hasBigPicture() const { return data["c"].split()[4] == 1; }
};
