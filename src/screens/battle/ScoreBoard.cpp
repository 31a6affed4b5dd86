/*
 * Draws a ranking table from a contest: a heading, a scrolling list of rows and the player's own
 * row beneath it. The caller's cellsOf turns a contestant into cells, so one drawing routine
 * serves rankings with different columns.
 */
#include "screens/battle/ScoreBoard.h"

#include "toolkit/LiveRows.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr double kRowPitch = 32;
// Ten rows of 32 make 320, so the list ends at y 386, just above the line at 391 and the own row
// at 404.
constexpr Rect kRows{0, 66, 540, 10 * kRowPitch};
constexpr int kTextSize = 18;

}  // namespace

void ScoreBoard::draw(MC& board, const Contest& contest) const {
    const Columns columns(heading, 24, 20);
    columns.addHeading(board, {0, 30});
    Pieces::addPicture(board, "bg.winboardline", {30, 391});

    Func::addDragList(board, kRows, contest.rows().size(), kRowPitch,
                      [columns, cellsOf = cellsOf, rows = contest.rows()](MC& row, int index) {
                          if (index % 2 == 0) Pieces::addPicture(row, "bg.rankstripe", {20, 0});
                          columns.addCells(row, 3, cellsOf(Contestant{rows[index]}), kTextSize);
                      });
    columns.addOwnCells(board, 404, cellsOf(contest.ownRow()), {0x8AFF00, 0x00F6FF, ownRankSize, kTextSize});
}
