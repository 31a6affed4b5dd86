#pragma once

#include "core/records/Presence.h"
#include "core/records/Record.h"

/// A page of the activity board, an entry of `oBoard`.
class Activity : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& board) { return board["ts"]; }

    bool hasBanner() const { return isSetByValue(data["p"]); }
    std::string bannerUrl() const { return data["p"].text(); }
    /// The number of the feature that it advertises.
    int link() const { return data["f"].toInt(); }
};
