/*
 * Draws one week of check-ins as seven days on a ring, with the week's award beside it.
 * rt.currentPalaceSignType says which week is shown: update() picks the record by it, and the
 * requests for the award and for a missed day send it along. The week switch changes that number
 * and calls update(), so award, ring and switch come from the same record.
 */
#include "screens/shop/Win_Sign_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/CheckInWeek.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Point kAwardBoard{15, 60}, kRingBoard{405, 60};
constexpr int kClaimCode = 1, kMakeUpCode = 2;

/// By weekday, clockwise from the top.
constexpr Point kDayPlaces[CheckInWeek::kDays] = {{168, 4},  {296, 66}, {328, 204}, {239, 316},
                                                  {97, 316}, {8, 204},  {40, 66}};

/// Nothing for a state without a picture.
const char* pictureOf(const CheckInDay& day, bool isToday) {
    // A missed day has one picture for today and another for other days. The remaining states look
    // the same on any day.
    if (day.isMissed()) return isToday ? "btn.signbtn04" : "btn.signbtn02";
    if (day.isCheckedIn()) return "btn.signbtn01";
    return day.isToCome() ? "btn.signbtn03" : nullptr;
}

}  // namespace

void Win_Sign_Ctrl::addFrame() {
    addPicture(*this, "title.titlesign", {525, 4});
    addPicture(*this, "bg.winboardsmall", kAwardBoard);
    addPicture(*this, "bg.winboardmiddle", kRingBoard);
}

void Win_Sign_Ctrl::update() {
    nav.update();
    addMoneyBars(money.rebuild({25, 14}), rt);
    MC& boards = shownWeek.rebuild();
    // Week types count from 1 and the list from 0. The navigation bar and the money bars are drawn
    // before this lookup, so they show even when the week has no record and the boards stay empty.
    const CheckInWeek week{rt.oCheckin[rt.currentPalaceSignType - 1]};
    if (!week) return;
    addAward(boards.addGroup(kAwardBoard), week);
    // The ring starts at (405 + 50, 60 + 28) = (455, 88). The day places and the week switch are
    // measured from there.
    MC& ring = boards.addGroup(kRingBoard + Point{50, 28});
    addRing(ring, week);
    addWeekSwitch(ring, week);
}

void Win_Sign_Ctrl::addAward(MC& panel, const CheckInWeek& week) {
    constexpr Rect kTopLine{30, 42, 320, 36};
    constexpr Point kButton{119, 392};
    if (isPositive(week.makeUpPrice())) {
        addText(panel, Align::Center, kTopLine, "当前补签需要" + week.makeUpPrice().text() + "金币", 24,
                kGold);
    } else {
        addText(panel, Align::Center, kTopLine, "按时请安可获得丰厚赏赐", 22);
    }
    addPicture(panel, "bg.signaward", {30, 90});
    if (week.hasAwardCard())
        panel.add(FuncGame::getCardSmall(rt, week.awardKind(), week.awardCard()), {122, 112});
    addText(panel, Align::Center, {40, 308, 300, 66}, week.awardText(), 20);

    // The caption and style tell whether the award is claimed, while the cover depends on
    // isAwardDue() alone. The cover is added after the button to lie over it.
    const bool isClaimed = week.isAwardClaimed();
    FuncGame::addButtonSmall(panel, kButton, isClaimed ? ButtonStyle::Return : ButtonStyle::Confirm,
                             isClaimed ? "已领" : "领取", [this] {
                                 FuncSetData::sendAction(
                                     rt, Query::key("i5").add("a", rt.currentPalaceSignType), kClaimCode);
                             });
    if (!week.isAwardDue()) FuncGame::coverButtonSmall(panel, kButton);
}

void Win_Sign_Ctrl::addRing(MC& ring, const CheckInWeek& week) {
    addPicture(ring, "bg.signringbg");
    for (int weekday = 0; weekday < CheckInWeek::kDays; ++weekday) {
        const CheckInDay day = week.day(weekday);
        MC& button = ring.addGroup(kDayPlaces[weekday]);
        // A day without a state picture still gets its weekday picture below, so all seven places
        // are filled.
        if (const char* picture = pictureOf(day, week.isToday(weekday))) addPicture(button, picture);
        addPicture(button, "bg.signweek0" + std::to_string(weekday), {17, 20});
        // Only a missed day takes a tap. The request names it by day.number(), not by its place on
        // the ring, and the callback keeps its own copy of the day for that.
        if (!day.isMissed()) continue;
        Func::click(button, [this, day] {
            FuncSetData::sendAction(
                rt, Query::key("i4").add("a", rt.currentPalaceSignType).add("b", day.number()), kMakeUpCode);
        });
    }
}

void Win_Sign_Ctrl::addWeekSwitch(MC& ring, const CheckInWeek& week) {
    // The button names the week it leads to, not the one shown: on last week it reads "本周", this
    // week, and a tap stores kThisWeek.
    const bool isLastWeek = week.isLastWeek();
    FuncGame::addButtonSmall(
        ring, {149, 180}, ButtonStyle::Secondary, isLastWeek ? "本周" : "上周", [this, isLastWeek] {
            rt.currentPalaceSignType = isLastWeek ? CheckInWeek::kThisWeek : CheckInWeek::kLastWeek;
            update();
        });
}
