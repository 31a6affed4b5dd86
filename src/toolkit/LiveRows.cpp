/*
 * Keeps only the rows of a long list that can be seen. The drag reports each move to showInBoard,
 * which turns the list's position into a range; slotsWithin turns that into row numbers, and show
 * drops and builds rows at both ends until the children match. The glide after a release reports
 * nothing, so the range already covers the places it can reach.
 */
#include "toolkit/LiveRows.h"

#include <cmath>

#include "platform/io/Log.h"
#include "toolkit/assets/FuncRes.h"

namespace {

int keptRows(int count) {
    if (count <= LiveRows::kMostRows) return std::max(count, 0);
    Log::warning("a list of " + std::to_string(count) + " rows shows its first " +
                 std::to_string(LiveRows::kMostRows));
    return LiveRows::kMostRows;
}

}  // namespace

Func::Slots Func::slotsWithin(int count, double start, double pitch, double from, double to) {
    if (count <= 0 || pitch <= 0 || to <= from) return {};
    const auto clamped = [count](double slot) {
        return static_cast<int>(std::clamp(slot, 0.0, static_cast<double>(count)));
    };
    // With a pitch of 50, the range 120 to 300 gives floor(2.4) = 2 and ceil(6) = 6, so slots 2 to
    // 5. Clamping happens before the cast to int, so a far-off position cannot overflow it, and a
    // range past either end comes out empty.
    const int first = clamped(std::floor((from - start) / pitch));
    return {first, std::max(first, clamped(std::ceil((to - start) / pitch)))};
}

LiveRows::LiveRows(int count, double pitch, Func::Axis axis, RowBuilder build)
    : rows(keptRows(count)), pitch(pitch), axis(axis), build(std::move(build)) {}

void LiveRows::showInBoard(double listPosition, double boardLength, double step) {
    // Always as many, so that a long list costs what a short one does at any position.
    if (!(step > 0)) step = pitch;
    // With a step of 50, a list at -120 gives from = 100, and the range reaches 150 plus the
    // board's length. That covers both rests, -100 and -150.
    const double from = std::floor(-listPosition / step) * step;
    const double ownPosition = axis == Func::Axis::Horizontal ? x() : y();
    show(from - ownPosition, from + step + boardLength - ownPosition);
}

void LiveRows::show(double from, double to) {
    const auto [first, end] = Func::slotsWithin(rows, 0, pitch, from, to);
    // firstRow advances with each row removed, so that it keeps naming the row of the first child.
    for (; !children().empty() && firstRow < first; ++firstRow)
        remove(*children().front());
    while (!children().empty() && builtEnd() > end)
        remove(*children().back());
    // After a jump beyond all built rows none are left, and building restarts at the new range
    // instead of filling the space between.
    if (children().empty()) firstRow = first;
    while (firstRow > first)
        insert(buildRow(--firstRow), 0);
    while (builtEnd() < end)
        add(buildRow(builtEnd()));
}

View LiveRows::buildRow(int index) const {
    View row = makeView();
    const double along = pitch * index;
    row->setPosition(axis == Func::Axis::Horizontal ? Point{along, 0} : Point{0, along});
    build(*row, index);
    return row;
}

void Func::dragShowingRows(MC& list, Scroll scroll, double boardLength, std::vector<LiveRows*> rows) {
    const bool isHorizontal = scroll.axis == Axis::Horizontal;
    const auto showRows = [&list, boardLength, isHorizontal, step = scroll.step, rows = std::move(rows)] {
        for (LiveRows* live : rows)
            live->showInBoard(isHorizontal ? list.x() : list.y(), boardLength, step);
    };
    // The drag reports only moves, so the rows in view at the start are built here.
    showRows();
    drag(list, scroll, showRows);
}

LiveRows& Func::addDraggedRows(MC& list, Scroll scroll, double boardLength, int count, double pitch,
                               LiveRows::RowBuilder build) {
    LiveRows& rows = list.add(std::make_shared<LiveRows>(count, pitch, scroll.axis, std::move(build)));
    // For 12000 rows of 50, of which 10000 are kept, min rises by 100000, so scrolling ends at the
    // last kept row.
    scroll.min = std::min(scroll.min + pitch * (count - rows.count()), scroll.max);
    dragShowingRows(list, scroll, boardLength, {&rows});
    return rows;
}

LiveRows& Func::addDragList(Container& parent, const Rect& area, int rows, double pitch,
                            LiveRows::RowBuilder build) {
    MC& frame = parent.add(makeView(), area.origin());
    frame.setMask({0, 0, area.width, area.height});
    const Rect backdrop{0, 0, area.width, pitch};
    // Only whole rows count as visible: an area 230 high with a pitch of 50 shows four, and the
    // last row can still be scrolled fully into view.
    return addDraggedRows(frame.addGroup(), scrollRows(rows, static_cast<int>(area.height / pitch), pitch),
                          area.height, rows, pitch, [backdrop, build = std::move(build)](MC& row, int index) {
                              // Added before the row's own content so that it lies beneath it.
                              row.add(FuncRes::getBlank(backdrop));
                              build(row, index);
                          });
}
