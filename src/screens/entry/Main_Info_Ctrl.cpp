/*
 * Draws the player's figures and the tip icons on two layers that are rebuilt separately, so a
 * change in one leaves the other alone. Both read their records from the root at each rebuild, and
 * a part whose data is missing is left out. Most taps open another window; the free meal sends a
 * request, and the hint is followed and then redrawn.
 */
#include "screens/entry/Main_Info_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/data/Hints.h"
#include "core/net/Request.h"
#include "core/records/Pending.h"
#include "core/records/Player.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Counters.h"

namespace {

constexpr Point kPlayerPlace{5, 5}, kStaminaPlace{275, 5}, kGoldPlace{505, 5}, kSilverPlace{735, 5};
constexpr Point kMailPlace{8, 108}, kHintPlace{290, 76};
constexpr Point kTopUpPlace{628, 62}, kKeepGiftPlace{710, 62}, kDailyPlace{792, 62}, kActivityPlace{874, 62};
constexpr int kFreeMealCode = 10;

/// On a dark plate, since the scene behind it may be bright.
TextSc& addCountdown(MC& parent, Point place, int seconds, Colour colour) {
    parent.add(FuncRes::getResByName("bg.countdownbg"), place);
    return parent.add(
        FuncText::getTextFieldC({place.x - 12, place.y, 100, 22}, Func::fmtTimeHHMMSS(seconds), colour, 14));
}

}  // namespace

void Main_Info_Ctrl::update() {
    updateTip();
    updateInfo();
}

void Main_Info_Ctrl::updateInfo() {
    MC& row = info_MC.rebuild();
    const Player player{rt.oCub};
    addPlayer(row, player);
    // Stamina, gold and silver are tested one by one, so a partly filled record still shows what
    // it has. Silver is the one figure here without a tap action.
    if (player.stamina()) addStamina(row, player);
    if (player.gold())
        Func::click(row.add(FuncGame::getGold(player.gold()), kGoldPlace), [this] { Open::topUp(rt); });
    if (player.silver()) row.add(FuncGame::getSilver(player.silver()), kSilverPlace);
}

void Main_Info_Ctrl::addPlayer(MC& row, const Player& player) {
    // The panel needs all five values at once, so one that is missing hides the whole panel.
    if (!player.level() || !player.experience() || !player.name() || !player.vipLevel() || !player.honour())
        return;
    const View panel = FuncGame::getInfo(player.level(), player.experience(), player.vipLevel(),
                                         player.name(), player.honour());
    Func::click(row.add(panel, kPlayerPlace), [this] { Open::playerInfo(rt); });
}

void Main_Info_Ctrl::addStamina(MC& row, const Player& player) {
    MC& bar =
        row.add(FuncGame::getHealth(rt.currentMainInfoHealthNow, rt.currentMainInfoHealthMax), kStaminaPlace);
    // The root holds this text for use outside this screen. Each rebuild makes a new field, so the
    // reference has to be replaced here as well.
    rt.currentMainInfoHealthTimeText = addCountdown(bar, {70, 46}, rt.currentMainInfoHealthTime, kWhite);
    Func::click(bar, [this] { Open::stamina(rt); });

    // The shine appears when a meal is waiting or when getHealthTime has reached 0. A time that
    // was not set counts as 1, that is, as still running.
    if (!player.hasFreeMeal() && rt.getHealthTime.value_or(1) > 0) return;
    MC& shine = row.add(FuncRes::getResMCById("icon.iconshineMC"), kStaminaPlace + Point{26, 27});
    Func::click(shine, [this] { claimFreeMeal(); });
}

// The record is asked again at the tap, because the shine can also come from the timer alone;
// without a meal in the record nothing is sent.
void Main_Info_Ctrl::claimFreeMeal() {
    if (Player{rt.oCub}.hasFreeMeal())
        FuncSetData::sendAction(rt, Query::key("g6"), kFreeMealCode, "领取免费体力");
}

void Main_Info_Ctrl::updateTip() {
    MC& tips = tip_MC.rebuild();
    const Pending pending{rt.oCph};
    // The parrot appears whenever the record exists; waiting mail only decides whether it runs or
    // stands still.
    if (pending) addMail(tips);
    if (rt.currentTipSpeakId > 0 && !rt.currentTipSpeakText.empty()) addHint(tips);
    // The same place and the same window serve both offers; only the picture differs.
    const char* offer = pending.has(Pending::FirstTopUp) ? "action.payfirstBTN" : "action.payawardBTN";
    Func::click(tips.add(FuncRes::getResBtnById(offer), kTopUpPlace), [this] { Open::topUp(rt); });
    // A wait of 0 still shows the gift, while -1 or a missing value hides it.
    if (const Value wait = Player{rt.oCub}.secondsToKeepGift(); wait && wait.toInt() > -1) addKeepGift(tips);
    addIcon(tips, kDailyPlace, "icon.icontask", pending.has(Pending::DailyTasks), Open::dailyTasks);
    addIcon(tips, kActivityPlace, "icon.iconactivity", true, Open::activityBoard);
}

void Main_Info_Ctrl::addMail(MC& tips) {
    const char* parrot = Pending{rt.oCph}.has(Pending::Mail) ? "tip.mailrun" : "tip.mailstop";
    Func::click(tips.add(FuncRes::getResMCById(parrot), kMailPlace), [this] { Open::postbox(rt); });
}

void Main_Info_Ctrl::addHint(MC& tips) {
    MC& bubble = tips.addGroup(kHintPlace);
    bubble.add(FuncRes::getResByName("bg.tipspeakbg"));
    bubble.add(FuncText::getTextField({16, 10, 258, 48}, rt.currentTipSpeakText, kWhite, 16));
    bubble.add(FuncRes::getResMCById("action.tipspeakMC"), {268, 30});
    Func::click(bubble, [this] {
        // Following the hint may change it, so the tips are rebuilt afterwards to show what is
        // current.
        FuncConfig::followTipSpeak(rt);
        updateTip();
    });
}

// The time shown is the root's own counter; the record's seconds only decide in updateTip whether
// the gift appears.
void Main_Info_Ctrl::addKeepGift(MC& tips) {
    Func::click(tips.add(FuncRes::getResBtnById("action.keepgiftBTN"), kKeepGiftPlace),
                [this] { Open::keepGift(rt); });
    addCountdown(tips, kKeepGiftPlace + Point{0, 76}, rt.currentMainInfoKeepGiftTime, kGold);
}

// Takes a plain function pointer, so the handlers of Open can be passed by name; the click
// supplies the root.
void Main_Info_Ctrl::addIcon(MC& tips, Point place, const char* picture, bool isNew, void (*open)(Main&)) {
    MC& icon = FuncGame::addPictureButton(tips, place, picture, [this, open] { open(rt); });
    if (isNew) icon.add(FuncRes::getResMCById("icon.iconnewMC"), {42, -6});
}
