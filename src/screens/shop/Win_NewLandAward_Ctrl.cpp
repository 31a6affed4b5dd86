/*
 * Shows the month's greeting rewards as a grid of tiles under a header with the number of
 * greetings, and a panel of rules that a button opens and closes. Everything but the rules comes
 * from rt.oSignin. A tile that hasn't been claimed can be tapped: one that is due sends a claim,
 * and one that isn't tells on which greeting it can be had.
 */
#include "screens/shop/Win_NewLandAward_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Greetings.h"
#include "screens/common/Backboard.h"
#include "screens/common/TileGrid.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

/// Room for a card's level badge.
constexpr TileGrid::Layout kGrid{"bg.winboardgreetingMC", {40, 90}, {14, 16}, 6, {145, 190}};
/// The margin that card tiles have built in.
constexpr Point kCardMargin{5, 5};
constexpr int kClaimCode = 10;

constexpr Colour kRulesColour = 0xFFFEBE;
constexpr const char* kRules =
    "每月累计请安天数，领取相应的请安奖励。\n\n"
    "在特定的日子里，达到对应VIP等级及以上的玩家可以领取双倍奖励！第二份奖励可以当日内升级VIP等级后补领。\n\n"
    "注：当天未领取的奖励隔天不再可以补领。";

// Wraps the title in square brackets and the count in braces, so that the formatter can colour
// those two parts gold against the white sentence.
Label header(const Greetings& greetings) {
    const std::string text = "[" + greetings.month().text() + "月请安奖励：]小主，您本月已请安{" +
                             greetings.count().text() + "次}。";
    return Func::fmtTxtWithSquareBrackets4(FuncText::getTextFieldC({80, 43, 800, 36}, text, kWhite, 22),
                                           {Func::kSquareBrackets, {kGold}}, {Func::kBraces, {kGold}});
}

}  // namespace

void Win_NewLandAward_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addPicture(*this, "bg.greetingband", {180, 36});
}

void Win_NewLandAward_Ctrl::update() {
    updateAwards();
    updateRules();
}

void Win_NewLandAward_Ctrl::updateAwards() {
    MC& panel = awards.rebuild();
    const Greetings greetings{rt.oSignin};
    // Without a record neither header nor grid is drawn; the rules don't depend on it and still
    // appear.
    if (!greetings) return;
    panel.add(header(greetings));

    TileGrid::addTo(panel, kGrid, greetings.awards(),
                    [this](const Value& entry) { return tileOf(GreetingAward{entry}); });
}

View Win_NewLandAward_Ctrl::tileOf(const GreetingAward& award) {
    const bool isCard = award.kind() == AwardKind::Card;
    View place = makeView();
    // Added before the tile so that it lies beneath it and doesn't cover the reward.
    if (award.isDue()) addClip(*place, "bg.greetingdueMC");
    // A card moves 5 left and 5 up to make up for its built-in margin, which lines its picture up
    // with the other rewards. The group around it stays at the origin, so the due clip isn't
    // shifted.
    MC& tile = place->add(FuncGame::getSignAwardMc(rt, award.kind(), award.fields(), award.doublingVip()),
                          isCard ? Point{} - kCardMargin : Point{});
    // A claimed reward gets a shade fitting its kind and no click handler, so it can't be claimed
    // again from here.
    if (award.isClaimed()) {
        addPicture(tile, isCard ? "bg.cardbgsp01" : "bg.cardbgsp00");
    } else {
        Func::click(tile, [this, award] { claim(award); });
    }
    return place;
}

void Win_NewLandAward_Ctrl::claim(const GreetingAward& award) {
    if (!award.isDue())
        return FuncConfirm::stateTweenMc(rt, "本月第" + award.number().text() + "次请安可领取此奖励！");
    FuncSetData::sendAction(rt, Query::key("i10").add("a", award.number()), kClaimCode);
}

void Win_NewLandAward_Ctrl::updateRules() {
    MC& corner = rules.rebuild();
    MC& panel = corner.addGroup({470, 292});
    addPicture(panel, "bg.winconfirmbgd");
    panel.add(FuncText::getTextField({42, 32, 384, 200}, kRules, kRulesColour, 18)).setLeading(5);
    // The rules start hidden, and any update() hides them again, since the panel is built anew.
    panel.setVisible(false);
    FuncGame::addButtonBig(corner, {730, 555}, ButtonStyle::Secondary, "奖励说明",
                           [&panel] { panel.setVisible(!panel.isVisible()); });
}
