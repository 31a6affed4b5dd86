#include "screens/battle/ScoreBoard.h"

#include "toolkit/DragList.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr double kRowPitch = 32;
constexpr Rect kRows{0, 66, 540, 10 * kRowPitch};
constexpr int kTextSize = 18;

}  // namespace

void ScoreBoard::draw(MC& board, const Contest& contest) const {
    const Columns columns(heading, 24, 20);
    columns.addHeading(board, {0, 30});
    Pieces::addPicture(board, "bg.winboardline", {30, 391});

    MC& list = Func::addDragList(board, kRows, contest.rows().size(), kRowPitch);
    for (int index = 0; index < contest.rows().size(); ++index) {
        const double y = kRowPitch * index;
        if (index % 2 == 0) Pieces::addPicture(list, "bg.rankstripe", {20, y});
        columns.addCells(list, y + 3, cellsOf(Contestant{contest.rows()[index]}), kTextSize);
    }
    columns.addOwnCells(board, 404, cellsOf(contest.ownRow()), {0x8AFF00, 0x00F6FF, ownRankSize, kTextSize});
}
