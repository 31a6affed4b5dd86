/*
 * Names the fields of one mail, whose `f` is 0 while it can be claimed and 1 once it has been.
 */
#pragma once

#include "core/records/Record.h"

/// An entry of `oPostbox`.
class Mail : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    Value type() const { return data["t"]; }
    Value title() const { return data["h"]; }
    Value text() const { return data["c"]; }
    Value date() const { return data["d"]; }
    bool isClaimable() const { return data["f"] == 0; }
    bool isClaimed() const { return data["f"] == 1; }
};
