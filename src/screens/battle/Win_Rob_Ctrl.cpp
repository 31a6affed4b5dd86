/*
 * Shows the plunder record rt.oRob in two layers. update redraws the treasury and the counters and
 * then calls showPanel, which fills the other layer with either the list of robbers or the search
 * and its victim. The choice is kept in rt.currentRobType, so it outlasts a redraw. Searching and
 * robbing are both refused for the player's own self before a request is sent.
 */
#include "screens/battle/Win_Rob_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "screens/battle/Columns.h"
#include "screens/battle/ModeViews.h"
#include "screens/common/Battles.h"
#include "toolkit/LiveRows.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr double kRowsLeft = 462;
constexpr Size kRow{435, 65};
// Exactly five rows of 65 fill this height, so it has to change together with kVisibleRobbers and
// the row height.
constexpr double kBoardHeight = 325;
constexpr int kVisibleRobbers = 5;
constexpr int kLongestName = 25;
constexpr Rect kSummary{430, 484, 500, 35};

/// A picture button, under its own cover while it may not be used.
void addRobButton(MC& panel, Point place, const std::string& picture, bool isEnabled, Func::Action action) {
    FuncGame::addPictureButton(panel, place, picture, std::move(action));
    // The cover's name is the button's with an "r" at its end, as in "btn.rob04r", so each picture
    // passed here needs such a twin. It is added second in order to lie on top.
    if (!isEnabled) addPicture(panel, picture + "r", place);
}

std::vector<Value> cellsOf(const Contestant& player) {
    // Four dashes match the four cells of a real player, so the row keeps its columns before
    // anyone is found.
    if (!player) return std::vector<Value>(4, "--");
    return {player.name(), player.level(), player.power(), player.gold()};
}

}  // namespace

void Win_Rob_Ctrl::addFrame() {
    ModeViews::addBoards(*this, "title.titlerob", ModeViews::WideBoard::Right);
}

void Win_Rob_Ctrl::update() {
    const Player player{rt.oCub};
    MC& view = info_MC.rebuild();
    if (rt.oRob) addTreasury(view);
    ModeViews::addCounter(view, 0, FuncGame::getGoldm(player.gold()));
    ModeViews::addCounter(view, 1, FuncGame::getSilverm(player.silver()));
    // Any stored value other than Robbers opens GoRobbing, which makes it the panel for a first
    // visit too.
    showPanel(rt.currentRobType == Robbers ? Robbers : GoRobbing);
}

void Win_Rob_Ctrl::updateFight() {
    // Only the search and victim panel is drawn again. A list of robbers on show is left alone,
    // and so is the treasury.
    if (rt.currentRobType == GoRobbing) showPanel(GoRobbing);
}

void Win_Rob_Ctrl::addTreasury(MC& view) {
    constexpr Point kCollectPlace{139, 455};
    const PlunderRecord plunder{rt.oRob};
    addText(view, Align::Center, {40, 84, 340, 36}, Player{rt.oCub}.name().text() + "的小金库", 24, kGold);
    addPicture(view, "bg.robgift", {60, 118});
    view.add(FuncGame::getRobNum(plunder.attempts().value()), {101, 338});
    addMarkedText(view, Align::Left, {115, 382, 260, 35},
                  "剩余金币：　{" + plunder.treasuryGold().text() + "}", 22);
    addMarkedText(view, Align::Left, {115, 416, 260, 35}, "上次结余：　{" + plunder.balance().text() + "}",
                  22);
    FuncGame::addButtonSmall(view, kCollectPlace, ButtonStyle::Weighty, "收取",
                             [this] { FuncSetData::sendAction(rt, Query::key("c4"), 0); });
    // The cover depends on the balance in the second line, not on the gold left in the first: with
    // a balance of 0 there is nothing to collect, however much gold remains.
    if (plunder.balance().toLong() == 0) FuncGame::coverButtonSmall(view, kCollectPlace);
}

void Win_Rob_Ctrl::showPanel(Panel shown) {
    // The choice is stored before drawing, so a later update or updateFight comes back to the same
    // panel.
    rt.currentRobType = shown;
    MC& panel = panel_MC.rebuild();
    if (rt.oRob && shown == Robbers) addRobbers(panel);
    if (rt.oRob && shown == GoRobbing) {
        addSearch(panel);
        addVictim(panel);
    }
    // The switch is added even without a record, and its label names the panel it leads to: among
    // the robbers it reads "外出打劫" and opens GoRobbing.
    FuncGame::addButtonBig(panel, ModeViews::kActionPlace, ButtonStyle::Confirm,
                           shown == Robbers ? "外出打劫" : "守卫信息",
                           [this, shown] { showPanel(shown == Robbers ? GoRobbing : Robbers); });
}

void Win_Rob_Ctrl::addRobbers(MC& panel) {
    const PlunderRecord plunder{rt.oRob};
    const Columns columns("　　　坏人　　等级　　战力　　损失　　反击", -16, 21);
    columns.addHeading(panel, {kRowsLeft, 92});
    const int count = plunder.rows().size();
    Func::addDraggedRows(addClip(panel, "bg.winboardM2MC", {kRowsLeft, 135}).addGroup(),
                         Func::scrollRows(count, kVisibleRobbers, kRow.height), kBoardHeight, count,
                         kRow.height, [this, columns, rows = plunder.rows()](MC& row, int index) {
                             const Contestant robber{rows[index]};
                             // The blank gives the row its full 435 by 65, while the bar picture
                             // starts 3 lower. The click belongs to the row as a whole.
                             row.add(FuncRes::getBlank({0, 0, kRow.width, kRow.height}));
                             addPicture(row, "bg.barhalf05", {0, 3});
                             columns.addCells(row, 19, cellsOf(robber), 18);
                             addPicture(row, "icon.iconswordr", {columns.lastCentre() - 20, 12});
                             Func::click(row, [this, robber] { rob(robber, "不能复仇自己！"); });
                         });

    // The summary is left out when the count tests as false. Both panels use the place kSummary
    // for theirs, which works because they are never shown together.
    if (const auto [count, gold] = plunder.suffered(); count) {
        addMarkedText(panel, Align::Center, kSummary,
                      "今天来了 {" + count.text() + "} 拨坏人，共损失 {" + gold.text() + "} 金币。", 22);
    }
}

void Win_Rob_Ctrl::addSearch(MC& panel) {
    const PlunderRecord plunder{rt.oRob};
    addPicture(panel, "bg.barhalf04", {kRowsLeft, 110});
    // The field is made anew with the panel and starts with the name of the player found, so a
    // search result does not empty it. A name typed but not yet searched for is lost when the
    // panel is redrawn.
    nameInput = panel.add(FuncInput::getInput({kRowsLeft + 50, 122, 228, 34},
                                              plunder.foundPlayer().name().text(), kGold, 22, kLongestName));
    addRobButton(panel, {758, 100}, "btn.rob04", plunder.mayRob(), [this] { search(); });
}

void Win_Rob_Ctrl::addVictim(MC& panel) {
    const PlunderRecord plunder{rt.oRob};
    const Contestant found = plunder.foundPlayer();
    const Columns columns("　　小主名字　　等级　　战力　　剩余", kRowsLeft, 22);
    columns.addHeading(panel, {0, 212});
    addPicture(panel, "bg.barhalf05", {kRowsLeft, 255});
    columns.addCells(panel, 270, cellsOf(found), 20);

    // This button needs no search: its request carries no id and the opponent's name is empty. The
    // one below robs the player found, so it is covered until there is one.
    addRobButton(panel, {466, 360}, "btn.rob05", plunder.mayRob(),
                 [this] { Battles::fight(rt, FightKind::Plunder, "", Query::key("c3")); });
    addRobButton(panel, {692, 360}, "btn.rob06", found && plunder.mayRob(),
                 [this, found] { rob(found, "不能抢夺自己！"); });
    if (const auto [count, gold] = plunder.committed(); count) {
        addMarkedText(panel, Align::Center, kSummary,
                      "今天已打劫 {" + count.text() + "} 次，共获得 {" + gold.text() + "} 金币。", 22);
    }
}

// An empty name or the player's own is answered with a message and costs no request. The name is
// free text, which is why it goes into the query encoded.
void Win_Rob_Ctrl::search() {
    const std::string name = FuncInput::textOf(nameInput);
    if (name.empty()) return FuncConfirm::stateTweenMc(rt, "小主名称不能为空！");
    if (name == Player{rt.oCub}.name().text()) return FuncConfirm::stateTweenMc(rt, "不能搜索自己！");
    FuncSetData::sendAction(rt, Query::key("c1").addEncoded("b", name), kSearchCode);
}

void Win_Rob_Ctrl::rob(const Contestant& victim, const char* ownRefusal) {
    // The test is on the id, so it holds whatever name is shown. The caller supplies the wording,
    // since the robbers' list speaks of revenge and the search of robbing.
    if (victim.id() == Player{rt.oCub}.id()) return FuncConfirm::stateTweenMc(rt, ownRefusal);
    Battles::fight(rt, FightKind::Plunder, victim.name().text(), Query::key("c2").add("fid", victim.id()));
}
