/*
 * Lays the ladder record rt.oRanking out as two draggable lists, the nearby players and the top,
 * with the player's own place in a block of its own. Everything sits in one layer that update
 * builds afresh, so a new record needs only another update. Rows of both lists become clickable
 * through offerChallenge, which starts the fight.
 */
#include "screens/battle/Win_Ranking_Ctrl.h"

#include "core/Main.h"
#include "core/records/Player.h"
#include "screens/battle/Columns.h"
#include "screens/battle/ModeViews.h"
#include "screens/battle/Win_Drop_Ctrl.h"
#include "screens/common/Backboard.h"
#include "screens/common/Battles.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr double kHeadingY = 45;
constexpr double kNearbyPitch = 46, kTopPitch = 75;
// The heights are whole numbers of rows: 9 rows of 46 make 414, and 4 rows of 75 make 300. Longer
// lists are dragged.
constexpr Rect kNearbyRows{38, 80, 520, 9 * kNearbyPitch}, kTopRows{568, 80, 356, 4 * kTopPitch};
constexpr int kTextSize = 18;
constexpr double kSwordSide = 36;

}  // namespace

void Win_Ranking_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addPicture(*this, "bg.boarddropbg6", {34, 38});
    addText(*this, Align::Center, {60, 505, 840, 32}, "高处不胜寒，身居万人之上必受万人觊觎，请小主三思。",
            20, kGold);
}

void Win_Ranking_Ctrl::update() {
    MC& view = info_MC.rebuild();
    addNearby(view);
    addTop(view);
    addOwnPlace(view);
    FuncGame::addButtonBig(view, ModeViews::kActionPlace, ButtonStyle::Confirm, "查看奖励",
                           [this] { Win_Drop_Ctrl::show(rt, Win_Drop_Ctrl::Ladder); });
}

void Win_Ranking_Ctrl::addTop(MC& view) {
    // The columns are given only this heading, an offset and a text size, so the places of the
    // cells follow from the spacing in the text. Removing a wide space moves the cells as well.
    const Columns columns("　排名　小主名字　　　　战力　　　挑战", -2, kTextSize);
    columns.addHeading(view, {kTopRows.x, kHeadingY});
    const Value rows = LadderRecord{rt.oRanking}.topRows();
    Func::addDragList(view, kTopRows, rows.size(), kTopPitch, [this, columns, rows](MC& row, int index) {
        const Contestant player{rows[index]};
        addPicture(row, "bg.rankingbg");
        columns.addCells(row, 21, {player.rank()}, 22, kGold);
        // The rank has been added alone, larger and in gold, so these cells start at column 1: the
        // name under the second heading and the score under the third.
        columns.addCells(row, 9, {player.name(), player.score()}, kTextSize, kWhite, 1);
        addMarkedText(row, Align::Left, {68, 37, 230, 30}, "{称号：}" + player.honour().text(), kTextSize);
        offerChallenge(row, {columns.lastCentre() - kSwordSide / 2, 18}, player);
    });
}

void Win_Ranking_Ctrl::addOwnPlace(MC& view) {
    // The offset already holds the left edge, 568 - 6 = 562, because heading and cells are placed
    // straight in the view. The rows of the lists have their own origin and need only a small
    // offset.
    const Columns columns("　我的排名　等级　　　战力　　当前称号", kTopRows.x - 6, kTextSize);
    const Contestant own = LadderRecord{rt.oRanking}.ownRow();
    columns.addHeading(view, {0, 402});
    columns.addOwnCells(view, 450, {own.rank(), own.level(), own.score(), own.honour()},
                        {0x96FF00, 0x00FCFF, 24, 20});
}

void Win_Ranking_Ctrl::addNearby(MC& view) {
    const Columns columns("排名　　　小主名字　　　等级　　称号　　　战力　　　挑战", 8, kTextSize);
    columns.addHeading(view, {kNearbyRows.x, kHeadingY});
    const Value rows = LadderRecord{rt.oRanking}.rows();
    Func::addDragList(
        view, kNearbyRows, rows.size(), kNearbyPitch, [this, columns, rows](MC& row, int index) {
            const Contestant player{rows[index]};
            // The player's own row is told by its id, not its name. It gets another colour and
            // neither sword nor click.
            const bool isOwn = player.id() == Player{rt.oCub}.id();
            // One unit less than the pitch leaves a thin gap between the stripes.
            const Rect area{0, 0, kNearbyRows.width, kNearbyPitch - 1};
            row.addStretched(FuncRes::getResByName(index % 2 == 0 ? "bg.rankstripe" : "icon.iconnull"), area);
            columns.addCells(row, 10,
                             {player.rank(), player.name(), player.level(), player.honour(), player.score()},
                             kTextSize, isOwn ? 0x00FCFF : kWhite);
            if (!isOwn) offerChallenge(row, {columns.lastCentre() - kSwordSide / 2, 4}, player);
        });
}

void Win_Ranking_Ctrl::offerChallenge(MC& row, Point swordPlace, const Contestant& opponent) {
    addPicture(row, "icon.iconswordc", swordPlace);
    // The whole row takes the click, not just the sword. The opponent is copied, since the row
    // builder's own object is gone by then.
    Func::click(row, [this, opponent] {
        Battles::fight(rt, FightKind::Ladder, opponent.name().text(),
                       Query::key("d2").add("fid", opponent.id()));
    });
}
