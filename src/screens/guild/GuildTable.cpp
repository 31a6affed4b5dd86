/*
 * Lays out a guild list from its column widths, the first row's origin and the row pitch. Board,
 * captions and footer are placed in the parent's coordinates around the rows, while cells and
 * icons are placed relative to their own row. Rows are painted through a callback as the drag list
 * asks for them, and both addRows overloads end in the same painter.
 */
#include "screens/guild/GuildTable.h"

#include "screens/guild/GuildViews.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/Pieces.h"

using GuildViews::addCentred;

namespace {

constexpr double kBandHeight = 36, kBandGap = 6, kFooterGap = 8;
constexpr Colour kViceMasterColour = 0x00EAFF;

}  // namespace

void GuildTable::addBoard(Container& window) const {
    constexpr double kMargin = 10;
    // The well reaches from above the caption band to below the last visible row. With the origin
    // at y 185, a pitch of 70 and 4 rows, it starts at 133 and is 342 high.
    const double top = origin.y - kBandGap - kBandHeight - kMargin;
    Pieces::addPicture(window, "bg.winboardbig", Pieces::kBoardPlace);
    MC& holder = Pieces::addClip(window, "bg.winboardbigMC", {origin.x - kMargin, top});
    holder.addStretched(FuncRes::getResByName("bg.guildwell"),
                        {0, 0, width() + 2 * kMargin, origin.y + pitch * rowsInView + kMargin - top});
}

void GuildTable::addCaptions(Container& parent, int size) const {
    const double top = origin.y - kBandGap - kBandHeight;
    parent.addStretched(FuncRes::getResByName("bg.guildcaptions"), {origin.x, top, width(), kBandHeight});
    for (std::size_t column = 0; column < columns.size(); ++column) {
        addCentred(parent, {origin.x + leftOf(column), top, columns[column].width, kBandHeight},
                   columns[column].caption, size, kCaptionColour);
    }
}

LiveRows& GuildTable::addRows(Container& parent, const Value& entries, const RowPainter& paint) const {
    return addRows(parent, entries, [paint](MC& row, const Value& entry, int) { paint(row, entry); });
}

LiveRows& GuildTable::addRows(Container& parent, const Value& entries, const IndexedRowPainter& paint) const {
    return Func::addDragList(parent, {origin.x, origin.y, width(), pitch * rowsInView}, entries.size(), pitch,
                             [table = *this, entries, paint](MC& row, int index) {
                                 if (table.bar) {
                                     // The bar goes in before the cells so that they lie on top of
                                     // it.
                                     Bitmap& ground = Pieces::addPicture(row, table.bar);
                                     ground.setY((table.pitch - ground.height()) / 2);
                                 }
                                 paint(row, entries[index], index);
                             });
}

void GuildTable::scrollTo(LiveRows& rows, int row, double offset) const {
    if (rows.count() <= 0) return;
    row = std::clamp(row, 0, rows.count() - 1);
    // The lowest position shows the last row at the bottom, or is 0 when all rows fit.
    const double lowest = std::min(0.0, (rowsInView - rows.count()) * pitch);
    const double position =
        std::clamp(offset, std::max(lowest, -row * pitch), std::min(0.0, (rowsInView - 1 - row) * pitch));
    rows.parent()->setY(position);
    rows.showInBoard(position, pitch * rowsInView, pitch);
}

void GuildTable::addCells(Container& row, std::initializer_list<Cell> cells) const {
    std::size_t column = 0;
    // There may be fewer cells than columns, which leaves the last columns free for icons, but not
    // more, as each cell looks up its column's width.
    for (const Cell& cell : cells)
        addCell(row, column++, cell);
}

void GuildTable::addCell(Container& row, std::size_t column, const Cell& cell) const {
    addCentred(row, {leftOf(column), 0, columns[column].width, pitch}, cell.text, textSize, cell.colour);
}

DisplayObject& GuildTable::addIcon(Container& row, std::size_t column, std::string_view picture) const {
    Bitmap& icon = Pieces::addPicture(row, picture);
    icon.setPosition(
        {leftOf(column) + (columns[column].width - icon.width()) / 2, (pitch - icon.height()) / 2});
    return icon;
}

MC& GuildTable::addFooter(Container& parent) const {
    const Point divider = origin + Point{0, pitch * rowsInView + kFooterGap};
    Pieces::addPicture(parent, "bg.winboardline", divider).setWidth(width());
    return parent.add(makeView(), divider + Point{0, kFooterGap});
}

// Given the number of columns, this sums all widths, which is how width() uses it.
double GuildTable::leftOf(std::size_t column) const {
    double left = 0;
    for (const Column& earlier : columns.first(column))
        left += earlier.width;
    return left;
}

GuildTable::Cell GuildTable::roleCell(GuildRole role) {
    if (role == GuildRole::Master) return {"宗　主", kGold};
    if (role == GuildRole::ViceMaster) return {"副宗主", kViceMasterColour};
    return {"属　员"};
}
