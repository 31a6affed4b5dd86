/*
 * Fills a panel with one card's facts, stats, portrait and source, then adds the buttons that its
 * record and the level gates allow. The record and the card are fixed at construction, while
 * rt.currentCardType is read at each drawing and tap. An empty record leaves the panel blank,
 * without even the tap that returns to the caller.
 */
#include "screens/cards/Win_Show_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/CardRequest.h"
#include "core/records/LevelGates.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/BottomTabs.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;
using namespace CardWindowParts;

namespace {

constexpr int kTextSize = 20, kLineSpacing = 10;
constexpr double kRowPitch = 34, kFactsTop = 144, kStatsTop = 300;

void addRow(MC& view, double y, const char* label, const Value& value) {
    addText(view, Align::Left, {58, y, 70, 30}, label, kTextSize, kLabel);
    // Without word wrap a long value stays on its own line instead of running down into the next
    // row, 34 lower.
    addMarkedText(view, Align::Left, {118, y, 222, 30}, value, kTextSize, kWhite, kGreen).setWordWrap(false);
}

}  // namespace

void Win_Show_Ctrl::update() {
    MC& view = panel.rebuild();
    if (!detail) return;
    const Quality quality = card.quality();
    // The picture's number starts at 1, so a step of 0 also shows bg.cardshowlv01.
    view.add(FuncGame::getResourceById(rt, "bg.cardshowlv0" + std::to_string(std::max(quality.step(), 1))),
             {20, 20});
    addText(view, Align::Center, {320, 46, 320, 40}, quality.namePrefix() + card.name(), 28,
            quality.colour());
    view.add(FuncGame::getStarBigById(card.stars()), {413, 100});
    addFacts(view);
    addStats(view);
    addPortrait(view);
    addMarkedText(view, Align::Left, {638, 186, 266, 190}, card.source(), kTextSize, kWhite, kYellow)
        .setLeading(kLineSpacing);
    addActions(view);
    // The buttons' taps come here too, after their own action.
    Func::click(view, [this] { returnToCaller(); });
}

// The four rows start at 144, 178, 212 and 246, so the last ends at 276, above the stats at 300.
void Win_Show_Ctrl::addFacts(MC& view) const {
    addRow(view, kFactsTop, "品质：", card.quality().gradeName());
    addRow(view, kFactsTop + kRowPitch, "等级：", card.level());
    addRow(view, kFactsTop + 2 * kRowPitch, "成长：", growthText(card));
    addRow(view, kFactsTop + 3 * kRowPitch, "经验：", card.experience());
}

void Win_Show_Ctrl::addStats(MC& view) const {
    const Value totals = card.totalStats(), bases = card.baseStats();
    for (int index = 0; index < std::ssize(kStats); ++index) {
        // The bonus text needs both the total and the base. If either is missing, the label stays
        // with an empty value and the rows below keep their places.
        const bool isKnown = totals[index] && bases[index];
        addRow(view, kStatsTop + index * kRowPitch, kStats[index].detailLabel,
               isKnown ? statWithBonus(totals[index], bases[index]) : "");
    }
}

void Win_Show_Ctrl::addPortrait(MC& view) const {
    addClip(view, "action.selectcharisMC", {480, 462});
    const Image picture = cardPicture(rt, rt.currentCardType, FuncGame::CardPicture::Big, card.templateId());
    if (rt.currentCardType == CardKind::Skill) {
        // A skill's picture goes inside a frame and is placed relative to it, whereas the other
        // kinds go straight onto the panel.
        addClip(view, "bg.cardshowlvMC", {350, 170}).add(picture, {6, 6});
    } else {
        view.add(picture, {380, 170});
    }
}

void Win_Show_Ctrl::addActions(MC& view) {
    int place = 0;
    // The place advances only when a button is really added, so the row fills from the right
    // without gaps: if only decomposing is offered, it gets place 0. The lambda's references are
    // used during this call alone; the buttons' own actions hold just this.
    const auto offer = [&](ButtonStyle style, const char* caption, Func::Action action) {
        FuncGame::addButtonSmall(view, BottomTabs::place(place++), style, caption, std::move(action));
    };
    const LevelGates gates{rt};
    if (detail.offersImproving() && gates.improving(rt.currentCardType).isOpen()) {
        offer(ButtonStyle::Confirm, "强化", [this] { improve(); });
    }
    // Three separate conditions must hold: the opener offers it, the card permits it and the
    // player's level has opened it.
    if (detail.offersDecomposing() && card.canDecompose() && gates.decomposing().isOpen()) {
        offer(ButtonStyle::Weighty, "分解", [this] { confirmDecomposing(rt, card); });
    }
    // The same caption serves two different exchanges, a team slot's card or the card being
    // improved. A record with neither kind of change gets no such button.
    if (detail.change() == CardDetail::Change::TeamSlot) {
        offer(ButtonStyle::Confirm, "更换", [this] { Open::cardPicker(rt, rt.win_Char_Ctrl); });
    } else if (detail.change() == CardDetail::Change::Improvement) {
        offer(ButtonStyle::Confirm, "更换", [this] { switchImprovedCard(); });
    }
    if (detail.offersUnloading()) offer(ButtonStyle::Weighty, "卸载", [this] { unload(); });
}

void Win_Show_Ctrl::improve() {
    rm();
    rt.clean(rt.main_Scene_Ctrl);
    // The new window gets the main scene as its caller because this one has just been removed. The
    // card's id is still read from this object after rm(), so the object must outlive that call.
    Open::improvement(rt, rt.main_Scene_Ctrl, rt.currentCardType, card.id());
}

void Win_Show_Ctrl::switchImprovedCard() {
    rt.updateWinCardChange();
    // Set before the branch, so that the card is marked whether the list is drawn now or requested
    // first.
    rt.currentCardId = card.id();
    if (ofKind(rt.oCard, rt.currentCardType)) return rt.win_CardChange_Ctrl.update();
    FuncSetData::getData(rt,
                         CardRequest::list(rt.currentCardType, CardRequest::kForSwitch, "强化重新选择卡牌"));
}

void Win_Show_Ctrl::unload() {
    FuncSetData::sendAction(rt, Query::key("e5").add("a", card.id()), 0, "动作卡牌卸载");
}
