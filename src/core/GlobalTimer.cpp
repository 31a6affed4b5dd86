/*
 * Advances the session by one second: the tick counter goes up first, because the polls derive
 * their turn from it, and the countdowns follow. All state lives in the root, and windows are
 * refreshed only if they are open.
 */
#include "core/GlobalTimer.h"

#include "core/Main.h"
#include "core/data/Hints.h"
#include "core/net/Request.h"
#include "core/net/ScrollRequest.h"
#include "core/records/KeepGift.h"
#include "core/records/LevelGates.h"
#include "core/records/Player.h"
#include "screens/entry/Main_Info_Ctrl.h"
#include "screens/shop/Win_Tgift_Ctrl.h"
#include "toolkit/Func.h"

namespace {

constexpr int kHintPeriod = 10;
constexpr int kSecondsPerStaminaPoint = 300;

// A period of 10 is due on ticks 1, 11 and 21, so the first tick already counts. Zero or less
// turns the poll off and keeps the modulo from dividing by zero.
bool isDue(const Main& rt, int period) {
    return period > 0 && rt.timerGlobalNum % period == 1;
}

void pollWorldMessages(Main& rt) {
    if (!LevelGates{rt}.menu(LevelGates::Menu::WorldMessages).isOpen() || !isDue(rt, rt.currentWorldTipStep))
        return;
    FuncTalkData::getData(rt, rt.win_Msg_Ctrl
                                  ? ScrollRequest::board(rt.currentWorldTipType, ScrollRequest::kLinesOnly)
                                  : ScrollRequest::ticker());
}

void pickHint(Main& rt) {
    if (!isDue(rt, kHintPeriod)) return;
    FuncConfig::getTipSpeakId(rt);
    if (rt.currentTipSpeakId > 0 && rt.main_Info_Ctrl) rt.main_Info_Ctrl->updateTip();
}

void countFreeMeal(Main& rt) {
    // The test reads the value before lowering it: a count of 2 offers the meal on the third tick,
    // then goes negative and does not fire again.
    if (!rt.getHealthTime || (*rt.getHealthTime)-- != 0) return;
    Player::offerFreeMeal(rt.oCub);
    rt.updateMainInfo();
    rt.main_Info_Ctrl.update();
}

void regenerateStamina(Main& rt) {
    int &now = rt.currentMainInfoHealthNow, &seconds = rt.currentMainInfoHealthTime;
    if (now >= rt.currentMainInfoHealthMax) return;
    // A count of 0 or 1 both end at 0 here, and so yield a point on this tick.
    seconds = std::max(seconds, 1) - 1;
    if (const auto& countdown = rt.currentMainInfoHealthTimeText) {
        countdown->setText(Func::fmtTimeHHMMSS(std::min(seconds, kSecondsPerStaminaPoint)));
    }
    if (seconds > 0) return;
    seconds = kSecondsPerStaminaPoint;
    // Reaching the maximum stops the countdown; below it, the next point takes another 300 ticks.
    if (++now == rt.currentMainInfoHealthMax) {
        seconds = 0;
        Player::fillStamina(rt.oCub, now);
    }
    if (rt.main_Info_Ctrl) rt.main_Info_Ctrl->updateInfo();
}

void showKeepGiftClock(Main& rt, bool hasRunOut) {
    if (!rt.oTgift || !rt.win_Tgift_Ctrl) return;
    rt.win_Tgift_Ctrl->updateInfo();
    if (hasRunOut) rt.win_Tgift_Ctrl->updateGetBtn();
}

void countKeepGift(Main& rt) {
    if (rt.currentMainInfoKeepGiftTime <= 0) return;
    --rt.currentMainInfoKeepGiftTime;
    if (rt.main_Info_Ctrl) rt.main_Info_Ctrl->updateTip();
    showKeepGiftClock(rt, rt.currentMainInfoKeepGiftTime == 0);
}

/// Only while the window is open: each opening fetches the server's own count.
void countKeepGiftExpiry(Main& rt) {
    const KeepGift gift{rt.oTgift};
    if (!rt.win_Tgift_Ctrl || rt.currentMainInfoKeepGiftTime > 0) return;
    if (!gift.canExpire() || gift.secondsToClaim() <= 0) return;
    KeepGift::countSecond(rt.oTgift);
    showKeepGiftClock(rt, KeepGift{rt.oTgift}.secondsToClaim() == 0);
}

}  // namespace

void timerGlobalHandler(Main& rt) {
    ++rt.timerGlobalNum;
    pollWorldMessages(rt);
    pickHint(rt);
    countFreeMeal(rt);
    regenerateStamina(rt);
    // On the tick that brings this wait to 0, the expiry count below already starts.
    countKeepGift(rt);
    countKeepGiftExpiry(rt);
}
