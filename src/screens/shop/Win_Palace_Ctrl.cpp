/*
 * Shows a single palace building, with its picture, its rules, a clock and the button that tends
 * it. updateInfo() takes the seconds from rt.oPalace, and a timer then moves the local copy on
 * once a second. Most ticks just rewrite the clock's text; when the count reaches the point where
 * the button may change, the pane is redrawn from the record. Worship has an offering picture in
 * place of a clock.
 */
#include "screens/shop/Win_Palace_Ctrl.h"

#include "core/Main.h"
#include "screens/shop/PalaceBuilding.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

// Turns resting time into the experience on display: 300 seconds show as 60.
constexpr int kSecondsPerExperience = 5;
constexpr Point kRulesPlace{565, 60}, kClockPlace{28, 286}, kButtonPlace{119, 392};

std::string rulesOf(Building building, const Palace& palace) {
    const auto doubledFor = [](const std::string& vip) { return "\n\nVIP" + vip + "玩家获得奖励加倍。"; };
    switch (building) {
        case Building::Worship:
            return "每天可以参拜一次。\n\n每次获得\n{　　" + palace.worshipSilver().text() + " 银币\n　　" +
                   palace.worshipGold().text() + " 金币}" + doubledFor("2");
        case Building::Rest: return "持续获得经验，超过5分钟可以领取，最多积累24小时。" + doubledFor("3");
        case Building::Alchemy:
            return "每30分钟可炼丹一次，每次获得品质石碎片x1，最多积累24小时。" + doubledFor("4");
        case Building::Hunting:
            return "每1小时可以狩猎一次，最多积累24小时，每次随机获得紫色、橙色、红色或青色碎片。" +
                   doubledFor("6");
        // Fishing is handled here with the default, so a building number that matches no other
        // case also gets the fishing rules.
        default:
            return "每" + palace.fishingInterval().text() + "秒可以垂钓一次，每次消耗" +
                   palace.fishingCost().text() +
                   "银币，每次随机获得绿色、蓝色、紫色、橙色、红色或青色碎片。" + doubledFor("5");
    }
}

}  // namespace

// The building is read once, here, so rt.currentPalaceId has to be set before the window is made;
// later changes to it don't affect this window.
Win_Palace_Ctrl::Win_Palace_Ctrl(Main& rt, Caller caller)
    : Win_Ctrl(rt, std::move(caller)), building(static_cast<Building>(rt.currentPalaceId)) {}

void Win_Palace_Ctrl::addFrame() {
    addPicture(*this, "title.titlepalace0" + std::to_string(static_cast<int>(building)), {350, 4});
    addPicture(*this, "bg.winboardmiddle", {15, 60});
    addPicture(*this, "bg.winboardsmall", kRulesPlace);
}

void Win_Palace_Ctrl::update() {
    updateView();
    updateInfo();
    // Comes last because a tick works on the seconds and the text fields that updateInfo() has
    // just set up.
    rt.timerWinPalace.start(*this, kOneSecond, [this] { countSecond(); });
}

void Win_Palace_Ctrl::updateView() {
    const std::string picture = "palace.palaceview10" + std::to_string(static_cast<int>(building));
    MC& frame = addClip(view_MC.rebuild(), "bg.winboardpalaceMC", {25, 70});
    // The picture belongs inside the frame's own slot, and is left out if the clip has none.
    if (Clip* inside = frame.slot("mcin")) inside->add(FuncGame::getResourceById(rt, picture));
}

void Win_Palace_Ctrl::updateInfo() {
    MC& pane = info_MC.rebuild(kRulesPlace);
    const Palace palace{rt.oPalace};
    // Takes the record's value over whatever the local clock had counted to, so each redraw brings
    // the two back in step.
    seconds = palace.seconds(building);
    addMarkedText(pane, Align::Left, {34, 44, 316, 250}, rulesOf(building, palace), 22, kWhite, kYellow)
        .setLeading(5);
    if (building == Building::Worship) {
        addPicture(pane, "bg.palaceoffering", kClockPlace);
    } else {
        addClock(pane);
    }
    FuncGame::addButtonSmall(pane, kButtonPlace, ButtonStyle::Confirm, PalaceBuilding::nameOf(building),
                             [this] { PalaceBuilding::tend(rt, building); });
    // The cover goes on after the button, at the same place, so that it lies on top.
    if (!palace.isReady(building)) FuncGame::coverButtonSmall(pane, kButtonPlace);
}

void Win_Palace_Ctrl::addClock(MC& pane) {
    addPicture(pane, "bg.palaceclock", kClockPlace);
    if (building == Building::Rest) {
        addText(pane, Align::Left, {44, 302, 200, 30}, "距离上次领取时间：", 20);
        addText(pane, Align::Left, {44, 338, 200, 30}, "可获得经验：", 20);
        clockText = pane.add(FuncText::getTextFieldR({226, 302, 110, 30}, "", kGreen, 20));
        experienceText = pane.add(FuncText::getTextFieldR({226, 338, 110, 30}, "", kYellow, 20));
    } else {
        addText(pane, Align::Center, {28, 296, 324, 30}, "剩余时间", 20);
        clockText = pane.add(FuncText::getTextFieldC({28, 326, 324, 46}, "", kGreen, 34));
    }
    // Fills the new, still empty fields at once instead of leaving them blank until the next tick.
    showClock();
}

// Needs clockText, so addClock() must have run. The experience field exists for Rest alone, hence
// the check.
void Win_Palace_Ctrl::showClock() {
    clockText->setText(Func::fmtTimeHHMMSS(seconds));
    if (experienceText) experienceText->setText(seconds / kSecondsPerExperience);
}

void Win_Palace_Ctrl::countSecond() {
    const std::int64_t next = Palace::secondAfter(building, seconds);
    // An unchanged value means that the clock stands still, and there is nothing to redraw.
    if (next == seconds) return;
    seconds = next;
    // The record decides whether the button works. If it lags, the redraw sets this clock back to it.
    if (seconds == (building == Building::Rest ? Palace::kShortestRest : 0)) return updateInfo();
    showClock();
}
