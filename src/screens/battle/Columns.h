#pragma once

#include <vector>

#include "platform/io/Value.h"
#include "toolkit/Colours.h"
#include "toolkit/MC.h"

/// The columns of a list. They lie under the words of its heading, which ideographic spaces set apart.
class Columns {
public:
    /// `left` is where the heading starts, in the coordinates of the rows too.
    Columns(const char* heading, double left, int headingSize);

    void addHeading(MC& parent, Point offset) const;
    /// One cell for each column from `firstColumn` on, centred on it.
    void addCells(MC& row, double y, const std::vector<Value>& cells, int size, Colour colour = kWhite,
                  int firstColumn = 0) const;
    /// The player's own row, whose first cell is the rank.
    struct OwnStyle {
        Colour rank, rest;
        int rankSize, size;
    };
    void addOwnCells(MC& row, double y, const std::vector<Value>& cells, const OwnStyle& style) const;

    double lastCentre() const { return centres.back(); }

private:
    const char* heading;
    double left;
    int headingSize;
    std::vector<double> centres;
};
