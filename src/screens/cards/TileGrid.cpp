/*
 * Shows a long list as a grid while holding at most four rows of tiles at a time. The grid's
 * children are consecutive rows starting at firstRow, and showRowsInView relies on that to drop
 * and build rows at either end after a drag. Adding any other child to the grid would break the
 * count.
 */
#include "screens/cards/TileGrid.h"

#include "toolkit/DragList.h"
#include "toolkit/assets/FuncRes.h"

namespace {

/// A holder shows parts of three rows at rest, and the glide after a drag is less than one row long.
constexpr int kLiveRows = 4;

}  // namespace

void TileGrid::addTo(Container& parent, const Layout& layout, Value entries, TileBuilder buildTile) {
    MC& holder = parent.add(FuncRes::getResMCById(layout.holder), layout.place);
    TileGrid& grid = holder.add(std::make_shared<TileGrid>(layout, std::move(entries), std::move(buildTile)));
    grid.showRowsInView();
    Func::drag(grid, Func::scrollRows(grid.rowCount(), layout.lastRowsInView, layout.cell.height),
               [&grid] { grid.showRowsInView(); });
}

TileGrid::TileGrid(const Layout& layout, Value entries, TileBuilder buildTile)
    : layout(layout), entries(std::move(entries)), buildTile(std::move(buildTile)) {}

void TileGrid::showRowsInView() {
    // With rows 185 high and y at -400, first is 2 and end at most 6. The cast cuts toward zero,
    // so pulling the grid down by less than a row still gives 0.
    const int first = static_cast<int>(-y() / layout.cell.height);
    const int end = std::min(first + kLiveRows, rowCount());
    const auto builtEnd = [this] { return firstRow + static_cast<int>(children().size()); };

    for (; !children().empty() && firstRow < first; ++firstRow)
        remove(*children().front());
    while (!children().empty() && builtEnd() > end)
        remove(*children().back());
    // After a jump past every built row, firstRow is still near the old place. Without this, the
    // loops below would build all the rows in between.
    if (children().empty()) firstRow = first;
    while (firstRow > first)
        insert(buildRow(--firstRow), 0);
    while (builtEnd() < end)
        add(buildRow(builtEnd()));
}

View TileGrid::buildRow(int row) const {
    View view = makeView();
    view->setY(row * layout.cell.height);
    // So that the gaps between the tiles can be dragged too.
    view->add(FuncRes::getBlank(
        {0, 0, layout.firstTile.x + layout.columns * layout.cell.width, layout.cell.height}));
    // The last row may be short: 12 entries in 5 columns leave row 2 with first 10 and count 2.
    const int first = row * layout.columns, count = std::min(layout.columns, entries.size() - first);
    for (int column = 0; column < count; ++column) {
        view->add(buildTile(entries[first + column]),
                  layout.firstTile + Point{column * layout.cell.width, 0});
    }
    return view;
}
