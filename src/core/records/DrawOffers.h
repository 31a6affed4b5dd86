#pragma once

#include "core/records/Record.h"

/// One of the three prices at which cards are drawn.
class DrawTier : public Record {
public:
    using Record::Record;

    /// From 1 to 3.
    int id() const { return data["i"].toInt(); }
    /// Of the cards drawn.
    int level() const { return data["l"].toInt(); }
    Value grades() const { return data["a"].split(); }
    /// One value, or the least and the most.
    Value stars() const { return data["b"].split(); }
    Value gold() const { return data["g"]; }
    Value silver() const { return data["s"]; }
};

/// `oRecruit` and `oBless`.
class DrawOffers : public Record {
public:
    using Record::Record;

    DrawTier tier(int position) const { return DrawTier{data["ts"][position]}; }
    std::string discountEnd() const { return data["d"].text(); }
};
