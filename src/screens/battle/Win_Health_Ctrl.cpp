/*
 * Draws two halves that are rebuilt separately: the purchase offer with the counters, and the free
 * meal with its countdown. Once a second the timer lowers rt.getHealthTime1, a running copy of
 * rt.getHealthTime, and at zero the meal half is built again from the original. The two buttons
 * only send requests; the stamina shown is not changed here.
 */
#include "screens/battle/Win_Health_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "core/records/Presence.h"
#include "core/records/StaminaOffers.h"
#include "screens/battle/ModeViews.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using FuncGame::addButtonSmall;

namespace {

constexpr Point kEatPlace{174, 440}, kBuyPlace{619, 440};

}  // namespace

void Win_Health_Ctrl::addFrame() {
    addPicture(*this, "bg.winboardbig", {20, 60});
    addTitle(*this, "title.titlehealth");
}

void Win_Health_Ctrl::update() {
    MC& panel = offers_MC.rebuild();
    if (rt.oPower) addOffers(panel);
    if (StaminaOffers{rt.oPower}.hasOffer()) addButtons(panel);
    ModeViews::addCounter(panel, 0, FuncGame::getGoldm(Player{rt.oCub}.gold()));
    ModeViews::addCounter(panel, 1, staminaCounter(rt));
    // updateMeal must follow before the first tick, because it sets both the seconds and the text
    // field that countDown works on. Starting here also revives a timer that countDown has
    // stopped.
    timer.start(*this, kOneSecond, [this] { countDown(); });
    updateMeal();
}

void Win_Health_Ctrl::addOffers(MC& panel) {
    const StaminaOffers offers{rt.oPower};
    const Value limit = offers.dailyLimit(), vip = offers.vipLevel();
    const auto addLine = [&panel](double y, const std::string& text) {
        addMarkedText(panel, Align::Left, {500, y, 385, 60}, text, 22);
    };
    addPicture(panel, "bg.healthofferbg", {465, 85});
    // Each line appears only when the values it names are set, and its height is fixed, so a
    // missing one leaves a gap. The line on the next level counts one up: a player at VIP3 reads
    // about VIP4.
    if (isSetByValue(limit))
        addLine(150, "您当前每天可购买{" + limit.text() + "}次体力，VIP玩家可额外增加购买次数。");
    if (isSetByValue(vip) && isSetByValue(limit))
        addLine(220, "当前等级为{VIP" + vip.text() + "}，可购买{" + limit.text() + "}次体力。");
    if (isSetByValue(vip) && isSetByValue(offers.nextVipLimit())) {
        addLine(256, "升级到{VIP" + std::to_string(vip.toLong() + 1) + "}，可购买{" +
                         offers.nextVipLimit().text() + "}次体力。");
    }
    if (isSetByValue(offers.boughtToday()) && isSetByValue(limit))
        addLine(322, "今天购买次数：{" + offers.boughtToday().text() + "/" + limit.text() + "}");
    if (offers.hasOffer()) addLine(358, "补满体力需要花费：{" + offers.price().text() + "金币}");
}

void Win_Health_Ctrl::addButtons(MC& panel) {
    const StaminaOffers offers{rt.oPower};
    const bool canPay = Player{rt.oCub}.gold().toLong() >= offers.price().toLong();
    // A player who can pay sees one button at x 619. Otherwise it moves to 529 and the top-up
    // button takes 709, so the pair stays centred on the same spot.
    const Point place = canPay ? kBuyPlace : kBuyPlace - Point{90, 0};
    addButtonSmall(panel, place, ButtonStyle::Confirm, "购买", [this, offers] { buy(offers.offerId()); });
    // The cover also applies to a player with enough gold whose purchases are used up, for example
    // 3 of 3.
    if (!canPay || offers.boughtToday().toLong() >= offers.dailyLimit().toLong())
        FuncGame::coverButtonSmall(panel, place);
    if (canPay) return;
    addText(panel, Align::Center, {500, 402, 385, 35}, "金币不足，无法购买。", 22, 0xFF7A6A);
    addButtonSmall(panel, kBuyPlace + Point{90, 0}, ButtonStyle::Weighty, "充值", [this] {
        rm();
        Open::topUp(rt);
    });
}

void Win_Health_Ctrl::updateMeal() {
    // A time that is missing or negative counts as 0, which leaves the meal button uncovered.
    const std::int64_t seconds = std::max<std::int64_t>(rt.getHealthTime.value_or(0), 0);
    rt.getHealthTime1 = seconds;

    MC& panel = meal_MC.rebuild();
    addPicture(panel, "bg.backboard110", {45, 85});
    addText(panel, Align::Left, {72, 146, 350, 90},
            "每日12:00-13:00、18:00-19:"
            "00皇太后赏赐诸位小主“御用莲子羹”一碗，食之可即刻恢复满体力！请小主及时享用。",
            18);
    addPicture(panel, "icon.yinErGeng", {135, 218});
    addText(panel, Align::Right, {80, 398, 140, 35}, "赏赐倒计时", 22, kGold);
    addPicture(panel, "icon.daojishiBg", {232, 395});
    // The rebuild above drops the old text field, so the pointer has to be set anew each time.
    countdownText =
        panel.add(FuncText::getTextFieldC({232, 398, 150, 35}, Func::fmtTimeHHMMSS(seconds), kWhite, 22));
    addButtonSmall(panel, kEatPlace, ButtonStyle::Confirm, "享用", [this] { eat(); });
    if (seconds > 0) FuncGame::coverButtonSmall(panel, kEatPlace);
}

// From 2 seconds, the first tick shows 1 and the second 0. The third loads the root's time again
// and stops the timer only if that is 0 as well.
void Win_Health_Ctrl::countDown() {
    if (rt.getHealthTime1 > 0) {
        countdownText->setText(Func::fmtTimeHHMMSS(--*rt.getHealthTime1));
        return;
    }
    updateMeal();
    // The root's clock may lag behind, and then there is more to count.
    if (rt.getHealthTime1 == 0) timer.stop();
}

void Win_Health_Ctrl::eat() {
    // Without a free meal the click does nothing.
    if (Player{rt.oCub}.hasFreeMeal()) FuncSetData::sendAction(rt, Query::key("g6"), kMealCode);
}

void Win_Health_Ctrl::buy(const Value& offerId) {
    // Stamina may stand above its maximum, and that counts as full too.
    if (rt.currentMainInfoHealthNow >= rt.currentMainInfoHealthMax)
        return FuncConfirm::stateTweenMc(rt, "体力已满，不用购买！");
    FuncSetData::sendAction(rt, Query::key("g3").add("a", offerId), kPurchaseCode);
}
