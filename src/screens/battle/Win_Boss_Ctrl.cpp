/*
 * Shows the world boss with a countdown to its arrival, the damage ranking and the button that
 * starts the fight. update() draws everything and starts a one-second timer, which lowers the
 * seconds held in rt.oBoss itself, so any redraw goes on from the current figure. The buttons have
 * a layer of their own, so that countDown() can redraw them at zero without touching the rest.
 * Records are built from rt.oBoss wherever they are needed instead of being kept.
 */
#include "screens/battle/Win_Boss_Ctrl.h"

#include "core/Main.h"
#include "core/sdk/StorePlatform.h"
#include "screens/battle/ModeViews.h"
#include "screens/battle/ScoreBoard.h"
#include "screens/battle/Win_Drop_Ctrl.h"
#include "screens/common/Battles.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using ModeViews::kActionPlace;

namespace {

/// In the lower right corner of the boss's picture, its caption clear of the frame.
constexpr Point kDropsPlace{258, 276};

// The cells must follow the order of the heading: rank, name, level, damage. The score is what the
// last column shows as damage.
constexpr ScoreBoard kRanking{"　　排名　　　　小主名字　　　　等级　　伤害值", 18,
                              [](const Contestant& row) {
                                  return std::vector{row.rank(), row.name(), row.level(), row.score()};
                              }};

}  // namespace

void Win_Boss_Ctrl::addFrame() {
    ModeViews::addBoards(*this, "title.titleboss", ModeViews::WideBoard::Right);
}

void Win_Boss_Ctrl::update() {
    MC& view = info_MC.rebuild();
    // Only the boss's own part depends on the data; the board, the stamina counter and the buttons
    // are drawn without it too.
    if (rt.oBoss) addBoss(view);
    addRanking(view.addGroup({410, 60}));
    ModeViews::addCounter(view, 1, staminaCounter(rt));
    updateButtons();
    rt.timerWinBoss.start(*this, kOneSecond, [this] { countDown(); });
}

void Win_Boss_Ctrl::addBoss(MC& view) {
    const WorldBossRecord boss{rt.oBoss};
    view.add(FuncGame::getCardInfoBig(rt, boss.card().kind(), boss.card().face()), {80, 56});
    addText(view, Align::Center, {60, 76, 300, 36}, boss.card().name(), 26, kGold);
    view.add(FuncGame::getBossHp(boss.hitPoints()), {101, 386});
    ModeViews::addPreviewIcon(view, "icon.icondrops", kDropsPlace, [this] { showPacks(); });
    if (rt.platform->isVariantEdition())
        addText(view, Align::Right, {150, 346, 150, 30}, "宫里就是热闹", 18, kGold);

    addText(view, Align::Left, {82, 430, 120, 32}, "来袭时间：", 20);
    addPicture(view, "bg.trainbgsmall", {188, 427});
    // Kept as a member so that countDown() can change this one text each second instead of
    // redrawing the view.
    countdownText = view.add(FuncText::getTextFieldC(
        {188, 430, 150, 32}, Func::fmtTimeHHMMSS(boss.secondsToArrival()), kGold, 20));
    if (boss.attempts())
        addText(view, Align::Left, {82, 466, 260, 32}, "除妖次数：" + boss.attempts().value().text(), 20);
    addText(view, Align::Center, {60, 503, 300, 30}, "每人每天只能获得一个装备包", 18, kGold);
}

void Win_Boss_Ctrl::addRanking(MC& board) {
    const WorldBossRecord boss{rt.oBoss};
    kRanking.draw(board, boss);
    // The hint on the next fight makes sense only while attempts are left. With none used it
    // announces the free one; after that it names the price of reviving.
    if (!boss.attempts().areLeft()) return;
    addText(board, Align::Center, {40, 443, 460, 30},
            boss.attempts().used() < 1 ? "今日还可免费除妖1次。"
                                       : "消耗" + boss.revivePrice().text() + "金币，可立即复活并继续除妖。",
            18, kGold);
}

void Win_Boss_Ctrl::updateButtons() {
    const WorldBossRecord boss{rt.oBoss};
    const bool isOver = !boss.attempts().areLeft();
    MC& buttons = btn_MC.rebuild();
    FuncGame::addButtonSmall(buttons, {584, 555}, ButtonStyle::Secondary, "掉落", [this] { showPacks(); });
    FuncGame::addButtonBig(buttons, kActionPlace, ButtonStyle::Confirm, isOver ? "除妖结束" : "马上除妖",
                           [this] { fight(); });
    // The cover goes on when the attempts are used up or the boss is still on its way. With
    // attempts left and 60 seconds to go the button is covered, and the redraw at zero leaves the
    // cover off.
    if (isOver || boss.secondsToArrival() > 0) FuncGame::coverButtonBig(buttons, kActionPlace);
}

void Win_Boss_Ctrl::countDown() {
    // Stops the count at zero. As later ticks return here, the buttons are redrawn once on arrival
    // and not every second after it.
    if (WorldBossRecord{rt.oBoss}.secondsToArrival() <= 0) return;
    WorldBossRecord::countDown(rt.oBoss);
    // Read again through a new record, since the line above has just changed the value underneath.
    const std::int64_t seconds = WorldBossRecord{rt.oBoss}.secondsToArrival();
    if (countdownText) countdownText->setText(Func::fmtTimeHHMMSS(seconds));
    // Arrival is the one moment at which the time changes the state of the fight button.
    if (seconds == 0) updateButtons();
}

void Win_Boss_Ctrl::fight() {
    const WorldBossRecord boss{rt.oBoss};
    // The boss's id goes along as "a", and its name is handed over for the fight.
    Battles::fight(rt, FightKind::WorldBoss, boss.card().name(), Query::key("b3").add("a", boss.id()));
}

void Win_Boss_Ctrl::showPacks() {
    Win_Drop_Ctrl::show(rt, Win_Drop_Ctrl::WorldBoss);
}
