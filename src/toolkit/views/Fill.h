#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

/// How full a bar is. Without a maximum above 0 it is empty.
class Fill {
public:
    Fill(double current, double maximum);
    /// From a text such as "30/120".
    static Fill ofPair(const Value& pair);

    /// From 0 upwards; above 1 the bar outgrows its track.
    double ratio() const { return share; }
    /// What is left of the maximum.
    Fill remainder() const { return hasMaximum ? Fill(1 - share, 1) : *this; }

    /// Stretches a picture of the main library over its share of `fullWidth`.
    void draw(Container& view, std::string_view picture, Point place, double fullWidth) const;

private:
    bool hasMaximum;
    double share;
};
