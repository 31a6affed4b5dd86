#pragma once

#include "toolkit/DragList.h"

namespace Func {

/// Entries `first` to `end` (exclusive).
struct Slots {
    int first = 0, end = 0;
};

/// Which of `count` slots, `pitch` long and laid from `start` on, lie at least partly between `from` and
/// `to`.
Slots slotsWithin(int count, double start, double pitch, double from, double to);

}  // namespace Func

/// Rows `pitch` apart along an axis, of which only those that show exist: a list of any length costs what its
/// board holds. A row is built anew each time it comes back into view.
class LiveRows : public MC {
public:
    using RowBuilder = std::function<void(MC& row, int index)>;

    /// More rows than any list of the game holds, and few enough to lie within the display's coordinates.
    static constexpr int kMostRows = 10000;

    /// Keeps the first `kMostRows` of a longer list, and says so in the log.
    LiveRows(int count, double pitch, Func::Axis axis, RowBuilder build);

    int count() const { return rows; }

    /// Keeps the rows that show through a board `boardLength` long while the dragged list that holds this
    /// container lies at `listPosition` along the axis, and wherever its glide can take it: to a whole
    /// `step` either side.
    void showInBoard(double listPosition, double boardLength, double step);

private:
    /// Keeps the rows that lie at least partly between `from` and `to`, along the axis in own coordinates.
    void show(double from, double to);
    View buildRow(int index) const;
    int builtEnd() const { return firstRow + static_cast<int>(children().size()); }

    const int rows;
    const double pitch;
    const Func::Axis axis;
    const RowBuilder build;
    /// The children are the rows from this one on.
    int firstRow = 0;
};

namespace Func {

/// Lets the player drag `list` as `drag` does, through a board `boardLength` long, and keeps in view the rows
/// of each of `rows`, which `list` holds.
void dragShowingRows(MC& list, Scroll scroll, double boardLength, std::vector<LiveRows*> rows);

/// Adds to `list` `count` rows `pitch` apart along the scroll's axis, and lets the player drag `list` through
/// a board `boardLength` long. Of an absurdly long list, the rows kept end where the whole list would.
LiveRows& addDraggedRows(MC& list, Scroll scroll, double boardLength, int count, double pitch,
                         LiveRows::RowBuilder build);

/// A vertical list of `rows` rows of the area's width, masked to `area` and dragged where they do not fit.
/// Each row gets an invisible backdrop of its full size, so that a press anywhere on it reaches it.
LiveRows& addDragList(Container& parent, const Rect& area, int rows, double pitch,
                      LiveRows::RowBuilder build);

}  // namespace Func
