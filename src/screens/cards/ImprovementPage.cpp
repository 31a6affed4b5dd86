/*
 * Draws one tab of the improvement window from an `Improvement` record and the card in it. The
 * draw methods only add views and never clear the page, so each expects a fresh one. Most follow
 * one path: show the card's present state, stop with a limit message if the record allows no
 * further step, else add the costs and the main button. Buttons pass `actionKey` to the window,
 * which also holds what must outlast a page, such as the feed picks and the choice to pay with
 * gold.
 */
#include "screens/cards/ImprovementPage.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "core/records/Presence.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/cards/Win_CardUpgrade_Ctrl.h"
#include "screens/cards/Win_Improve_Ctrl.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;
using namespace CardWindowParts;
using namespace FuncGame;

namespace {

constexpr int kStatCount = kStats.size();
constexpr int kFeedSlots = 6, kFires = 10, kFiresPerRow = 5;
constexpr Colour kGoldCost = 0xCB0000;
constexpr const char* kAtLimit = "已经达到当前级别上限。";

/// The page's middle, and the two sides of the arrow that shows what a step changes.
constexpr double kCentre = 680;
// Both are centred 120 from `kCentre`, at 560 and 800, so the arrow stands midway between them.
constexpr Rect kBefore{470, 96, 180, 36}, kAfter{710, 96, 180, 36};

constexpr Rect line(double y) {
    return {430, y, 500, 32};
}

/// Of the labelled boxes, which stand in two columns.
constexpr Point boxPlace(int column, double y) {
    return {456 + 240.0 * column, y};
}

// A view's content need not start at its own origin, so the centre of its bounds is subtracted.
// Content spanning (0, 0) to (60, 40) goes into `kBefore`, whose centre is (560, 114), at (530,
// 94).
void addCentred(MC& page, const View& view, const Rect& box) {
    page.add(view, box.centre() - view->contentBounds().centre());
}

void addGradeName(MC& page, const Rect& box, const Quality& quality) {
    addText(page, Align::Center, box, quality.gradeName(), 24, quality.colour());
}

/// Where a tab's material can be had.
std::string sourceText(const std::string& fetchKey, const Improvement& record) {
    if (fetchKey == "boostpc")
        return "道具来源：\n{碎片合成：}集市-合成-使用碎片合成。\n{碎片来源：}行宫-炼丹几率获得。";
    if (fetchKey == "boostpe") {
        return "道具来源：\n{碎片掉落：}攻-任务-第" + record.fragmentAct().text() +
               "幕掉落（只掉落被解救人物碎片）。";
    }
    return "道具来源：\n{道具掉落：}世界除妖、宗府征讨有几率获得蓝宝石、紫宝石。\n"
           "{碎片合成：}集市-合成-使用碎片合成。\n"
           "{碎片掉落：}1)攻-任务-每一幕有几率掉落。2)行宫-垂钓、狩猎几率获得。";
}

}  // namespace

// One cap serves every stat, so a stat trained to 35 under a cap of 120 reads "35/120". A stat
// with no trained value keeps its label but gets no bar.
void ImprovementPage::drawTraining() {
    const Value trained = record.trainedStats(), gains = record.trainingGains();
    const std::string cap = std::to_string(record.trainingCap());
    for (int index = 0; index < kStatCount; ++index) {
        const double y = 88 + 47 * index;
        addText(*this, Align::Left, {456, y + 9, 90, 32}, kStats[index].trainingLabel, 22);
        if (trained[index])
            add(getTrain(trained[index].text() + "/" + cap, gains[index]), {535, y}).setScale(1.2, 1.2);
    }
    // The limit message takes the height at which the costs would stand.
    record.canImprove() ? addTrainingButtons() : addLimitLine(380);
    // Decomposing does not depend on `canImprove()`, so a card at its limit can still offer it.
    if (card.canDecompose() && LevelGates{rt}.decomposing().isOpen()) {
        addButtonSmall(*this, kDecomposePlace, ButtonStyle::Weighty, "分解", [this] {
            confirmDecomposing(rt, card);
            // The picks are dropped whether or not the player agrees to the question.
            window.forgetFeedPicks();
        });
    }
}

void ImprovementPage::addTrainingButtons() {
    // The text is 220 wide, so starting it 110 left of the button's centre keeps it centred over
    // buttons of either size.
    const auto addCost = [this](const MC& button, const Value& silver) {
        addText(*this, Align::Center, {button.bounds().centre().x - 110, 380, 220, 32},
                "消耗" + silver.text() + "银币", 22, kGold);
    };
    // Read once for both checks; the covers change only when the page is drawn again.
    const double silver = Player{rt.oCub}.silver().toNumber();

    const Value forOne = record.silverForOneTraining(), forTen = record.silverForTenTrainings();
    addCost(addButtonSmall(*this, kTrainPlace, ButtonStyle::Confirm, "培养",
                           [this] { window.train(actionKey, false); }),
            forOne);
    // Exactly enough silver leaves the button uncovered. The cover is added after the button so
    // that it lies on top.
    if (forOne.toNumber() > silver) coverButtonSmall(*this, kTrainPlace);

    // The decompose button uses this same place, so a card that has it must not get the
    // ten-trainings button.
    if (card.canDecompose()) return;
    addCost(addButtonBig(*this, kDecomposePlace, ButtonStyle::Weighty, "培养十次",
                         [this] { window.train(actionKey, true); }),
            forTen);
    if (forTen.toNumber() > silver) coverButtonBig(*this, kDecomposePlace);
}

// Slots and gains show even at the limit; only the experience line and the buttons are left out.
void ImprovementPage::drawDevouring() {
    addFeedSlots();
    addFeedGains();
    if (!record.canImprove()) return addLimitLine(440);
    addText(*this, Align::Center, line(404), "当前品质满级所需经验：" + record.experienceToTopLevel().text(),
            20);
    if (rt.currentCardType == CardKind::Character) {
        addButtonBig(*this, {460, kActionPlace.y}, ButtonStyle::Weighty, "一键吞噬",
                     [this] { confirmOneClickDevouring(); });
    }
    addButtonSmall(*this, kActionPlace, ButtonStyle::Confirm, "吞噬", [this] { devour(); });
}

void ImprovementPage::addFeedSlots() {
    MC& zone = addGroup();
    for (int slot = 0; slot < kFeedSlots; ++slot) {
        CardFace face = record.feed(slot).plainFace();
        // Small tiles in the slots show no name, so it is blanked in this copy of the face.
        face.name = {};
        zone.add(record.feed(slot) ? getCardInfoSmall(rt, rt.currentCardType, face)
                                   : getCardInfoSmall(Placeholder::Select),
                 feedSlotPlace(slot));
    }
    // The group takes one tap for all six slots, filled or empty, and opens the same picker. At
    // the limit nothing can be picked.
    if (record.canImprove()) Func::click(zone, [this] { Win_CardUpgrade_Ctrl::openFor(rt, card); });
}

void ImprovementPage::addFeedGains() {
    const FeedGains gains = record.feedGains();
    // An absent gain leaves its box empty instead of showing a lone plus sign.
    const auto addGain = [this](Point place, const char* label, const Value& gain, Colour colour = kWhite) {
        addGainBox(place, label, gain.isPresent() ? "+" + gain.text() : "", colour);
    };
    addGain(boxPlace(0, 304), "经验", gains.experience);
    addGain(boxPlace(1, 304), "等级", gains.levels);
    addGain(boxPlace(0, 342), "银币", gains.silver);
    // Skill cards have no growth here, so the fourth box and the note about it are both left out.
    if (rt.currentCardType == CardKind::Skill) return;

    const Point growthPlace = boxPlace(1, 342);
    addGain(growthPlace, "成长", gains.growth, kLabel);
    if (isPositive(gains.growth)) addClip(*this, "icon.iconshineMC", growthPlace + Point{180, 17});
    addText(*this, Align::Center, line(379),
            rt.currentCardType == CardKind::Character ? "吞噬三品或三品以上相同人物卡牌，可增加成长。"
                                                      : "吞噬三品或三品以上相同卡牌，可增加成长。",
            20, kLabel);
}

// With picks the window takes over; without any, the player gets a notice and the window's picks
// are reset.
void ImprovementPage::devour() {
    if (isSetByValue(record.feedIds())) return window.devour(actionKey, record.feedIds());
    FuncConfirm::stateTweenMc(rt, "请选择要吞噬的卡牌！");
    window.forgetFeedPicks();
}

void ImprovementPage::confirmOneClickDevouring() {
    // The callback holds `rt` and not `this`, so it does not need the page to live until the
    // answer. It reads the card's id from `oBoostQA` at that moment, not from the page's own
    // `card`.
    FuncConfirm::addConfirmMC(
        rt, "确 认", "您确认一键吞噬一大波虾兵蟹将吗？{最多吞噬40张卡牌。}", [&rt = rt] {
            FuncSetData::sendAction(rt, Query::key("l11").add("a", CardRecord(rt.oBoostQA).id()), 1,
                                    "卡牌强化一键吞噬:l11");
        });
}

// Ends in one of three ways: a limit note, a note naming the level still to be reached, or the
// materials with the button. A card at level 28 that needs 30 gets the second; at 30 it gets the
// third.
void ImprovementPage::drawEvolving() {
    addStatsWithGains();
    addGradeName(*this, kBefore, card.quality());
    const Quality next = card.quality().next();
    // The highest grade has nowhere to go, whatever the server allows.
    if (!record.canImprove() || !next.isValid()) return addNote(kAtLimit, kWhite, 22);

    // Drawn only after the test above, since an invalid grade has no name to show.
    addGradeName(*this, kAfter, next);
    if (card.level() < record.levelToEvolve().toInt()) {
        return addNote(
            "卡牌等级达到" + record.levelToEvolve().text() + "级，可提升到" + next.gradeName() + "。", kLabel,
            20);
    }
    addMaterialNeed(true);
    addRaiseButton("进化");
}

void ImprovementPage::drawStarring() {
    addStatsWithGains();
    addCentred(*this, getStarBigById(card.stars()), kBefore);
    addCentred(*this, getStarBigById(card.stars() + 1.0), kAfter);
    if (!record.canImprove()) return addNote(kAtLimit, kWhite, 22);
    // Only character cards show a material tile here, while evolving shows it for every kind.
    addMaterialNeed(rt.currentCardType == CardKind::Character);
    addRaiseButton("升星");
}

// This tab has nothing to press: below the limit the note simply gives the record's description.
void ImprovementPage::drawLevel() {
    addStatsWithGains();
    addCentred(*this, FuncNum::getNumsR(FuncNum::kLevel, card.level()), kBefore);
    addCentred(*this, FuncNum::getNumsR(FuncNum::kLevel, card.level() + 1.0), kAfter);
    if (!record.canImprove()) return addNote(kAtLimit, kWhite, 22);
    addNote(record.description(), kWhite, 22);
}

void ImprovementPage::drawCultivating() {
    addPicture(*this, "bg.stagebg", {kCentre - 120, 76});
    addText(*this, Align::Center, line(85), "第 " + record.cultivationLayer().text() + " 重", 22);
    // The first `litFires()` fires burn and the rest are grey. They stand five to a row: fire 7 is
    // the third of the second row, at (656, 184).
    for (int fire = 0; fire < kFires; ++fire) {
        addPicture(*this, fire < record.litFires() ? "icon.iconfire" : "icon.iconfireg",
                   {516 + 70.0 * (fire % kFiresPerRow), 130 + 54.0 * (fire / kFiresPerRow)});
    }
    // The current bonuses are shown even at the limit; the gains, the points and the button are
    // not.
    for (int index = 0; index < kStatCount; ++index) {
        addGainBox(boxPlace(index / kStatsPerColumn, 250 + 40 * (index % kStatsPerColumn)),
                   kStats[index].shortLabel, record.cultivatedBonus(kStats[index]), kWhite);
    }
    if (!record.canImprove()) return addLimitLine(440);
    addCultivationGains();
    addText(*this, Align::Left, {456, 438, 220, 62},
            "修为：" + record.pointsHeld().text() + "\n所需修为：" + record.pointsNeeded().text(), 22,
            kYellow);
    addRaiseButton("进修");
}

// Lists only the stats that rise, and the separator goes in only once the list has an entry, so
// skipped stats leave no stray marks. If none rises, the heading stands alone.
void ImprovementPage::addCultivationGains() {
    const Value gains = record.statGains();
    std::string list;
    for (int index = 0; index < kStatCount; ++index) {
        if (!isPositive(gains[index])) continue;
        if (!list.empty()) list += "、";
        // The parentheses build the braced part as a string first; the label is a plain character
        // pointer and cannot be added to a literal.
        list += kStats[index].shortLabel + ("{+" + gains[index].text() + "}");
    }
    addMarkedText(*this, Align::Left, {456, 382, 464, 46}, "增益：" + list, 16, kYellow, kGreen);
}

void ImprovementPage::addStatsWithGains() {
    addPicture(*this, "bg.stepplate", {460, 84});
    addPicture(*this, "icon.iconarrow", {kCentre - 22, 91});
    addPicture(*this, "bg.winbgk", {440, 150});
    const Value gains = record.statGains();
    for (int index = 0; index < kStatCount; ++index) {
        const double x = 466 + 230 * (index / kStatsPerColumn), y = 161 + 34 * (index % kStatsPerColumn);
        const Value value = card.stat(kStats[index]);
        addText(*this, Align::Left, {x, y, 54, 32}, kStats[index].shortLabel, 22);
        // A stat without a gain shows its bare value.
        addMarkedText(*this, Align::Left, {x + 58, y + 3, 164, 28},
                      gains[index] ? statWithGain(index, value, gains[index]) : value, 18, kWhite, kGreen);
    }
}

// Without the tile the text moves left from 656 to 536 and widens from 264 to 384, so its right
// edge stays at 920.
void ImprovementPage::addMaterialNeed(bool showsMaterial) {
    const MaterialNeed need = record.need();
    const double left = showsMaterial ? 656 : 536;
    addPicture(*this, "bg.needboard", {440, 280});
    addText(*this, Align::Left, {452, 294, 90, 38}, "所需：", 26);
    add(FuncText::getTextField({left, 296, 920 - left, 72},
                               need.name.text() + "：" + need.held.text() + "/" + need.needed.text() +
                                   "\n银币：" + need.silver.text(),
                               kWhite, 22))
        .setLeading(8);
    // The gold cost is a group of its own, below the two lines above, so that ground and text can
    // be hidden together.
    MC& goldLine = addGroup({left, 367});
    // Its dark red needs a light ground.
    addPicture(goldLine, "bg.goldcost", {-6, -1});
    addText(goldLine, Align::Left, {0, 0, 170, 32}, "金币：" + need.gold.text(), 22, kGoldCost);

    MC& box = addGroup({500, 446});
    addPicture(box, "btn.checkbox");
    Bitmap& tick = addPicture(box, "btn.checktrue");
    addText(*this, Align::Left, {550, 443, 90, 52}, "金币补\n齐材料", 18);
    // `tick` and `goldLine` refer to children of this page, not to locals, so the tap handler can
    // still use them after this method returns.
    const auto showChoice = [this, &tick, &goldLine] {
        tick.setVisible(window.paysWithGold());
        goldLine.setVisible(window.paysWithGold());
    };
    // Sets the first state from the window's choice, which may have been made on an earlier page.
    showChoice();
    Func::click(box, [this, showChoice] {
        window.togglePayingWithGold();
        showChoice();
    });

    if (showsMaterial) addMaterialTile(need);
}

void ImprovementPage::addMaterialTile(const MaterialNeed& need) {
    const ItemFace material{.id = need.itemId};
    // Fragments have their own tile; both kinds need only the item's id, so the rest of the face
    // stays at its defaults.
    MC& tile = add(need.itemKind == kFragmentKind ? getItemChip(rt, material) : getItemSmall(rt, material),
                   {532, 294});
    addClip(tile, "tip.tiphintgreen", {88, -10});

    // The popup ends at 278, above the tile at 294, so it does not cover the tile and a second tap
    // can close it.
    MC& popup = addGroup({436, 74});
    popup.addStretched(FuncRes::getResByName("bg.winconfirmbgd"), {0, 0, 488, 204});
    addMarkedText(popup, Align::Left, {34, 22, 426, 170}, sourceText(rt.currentBoostName, record), 18, kWhite,
                  kYellow)
        .setLeading(4);
    popup.setVisible(false);
    Func::click(tile, [&popup] { popup.setVisible(!popup.isVisible()); });
}

void ImprovementPage::addGainBox(Point place, const char* label, const Value& figure, Colour labelColour) {
    MC& box = addGroup(place);
    addText(box, Align::Left, {0, 2, 54, 32}, label, 22, labelColour);
    addPicture(box, "bg.trainbgsmall", {56, 0});
    addText(box, Align::Center, {56, 3, 150, 30}, figure, 20, kGreen);
}

// Sends only the key; whether gold is used stays with the window, where the checkbox put it.
void ImprovementPage::addRaiseButton(const char* caption) {
    addButtonSmall(*this, kActionPlace, ButtonStyle::Confirm, caption, [this] { window.raise(actionKey); });
}

void ImprovementPage::addNote(const Value& text, Colour colour, int size) {
    addPicture(*this, "bg.improvenote", {440, 284});
    add(FuncText::getTextField({544, 360, 372, 120}, text, colour, size)).setLeading(8);
}

void ImprovementPage::addLimitLine(double y) {
    addText(*this, Align::Center, line(y), kAtLimit, 22);
}
