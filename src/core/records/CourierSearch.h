#pragma once

#include "core/records/Record.h"

/// Whom the courier has found: `oFriendp`. Only the first match counts.
class CourierSearch : public Record {
public:
    using Record::Record;

    std::string soughtText() const { return data["b"].text(); }
    bool hasMatch() const { return match().isSet(); }
    Value id() const { return match()["i"]; }
    Value name() const { return match()["n"]; }
    Value level() const { return match()["l"]; }
    Value honour() const { return match()["h"]; }

private:
    Value match() const { return data["ts"][0]; }
};
