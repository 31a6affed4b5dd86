/*
 * Lays entries out in rows of equal cells inside a masking clip and hands the rows to the drag
 * helper. The row count and the row builder are worked out here; the helper calls the builder with
 * a row index, and the builder slices that row's entries out of the list it owns.
 */
#include "screens/common/TileGrid.h"

#include "toolkit/LiveRows.h"
#include "toolkit/assets/FuncRes.h"

namespace {

/// A holder shows parts of three rows at rest.
constexpr int kRowsShown = 3;

}  // namespace

void TileGrid::addTo(Container& parent, const Layout& layout, Value entries, TileBuilder buildTile) {
    MC& holder = parent.add(FuncRes::getResMCById(layout.holder), layout.place);
    // Rounds up, so 7 entries in 3 columns give (7 + 2) / 3 = 3 rows, and no entries give none.
    // The column count must not be zero.
    const int rows = (entries.size() + layout.columns - 1) / layout.columns;
    const auto buildRow = [layout, entries = std::move(entries), buildTile = std::move(buildTile)](
                              MC& row, int index) {
        // So that the gaps between the tiles can be dragged too.
        row.add(FuncRes::getBlank(
            {0, 0, layout.firstTile.x + layout.columns * layout.cell.width, layout.cell.height}));
        // The last row may be short: with 7 entries in 3 columns, row 2 starts at entry 6 and
        // holds min(3, 1) = 1 tile.
        const int first = index * layout.columns, count = std::min(layout.columns, entries.size() - first);
        for (int column = 0; column < count; ++column) {
            row.add(buildTile(entries[first + column]),
                    layout.firstTile + Point{column * layout.cell.width, 0});
        }
    };
    Func::addDraggedRows(holder.addGroup(), Func::scrollRows(rows, layout.lastRowsInView, layout.cell.height),
                         kRowsShown * layout.cell.height, rows, layout.cell.height, buildRow);
}
