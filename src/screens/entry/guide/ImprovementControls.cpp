/*
 * Builds the guide's copies of the controls for training, devouring and decomposing cards. Most of
 * them take the open card from rt.oBoostQA and its kind from rt.currentCardType, so earlier steps
 * must have set both. Where a requirement is not met they return an empty control, and the guide's
 * layer goes away. Feeding is handed on through shared state: a candidate's id goes into
 * rt.currentCardIds, the confirm step looks for it there, and the devour step reads the feed ids
 * from the record.
 */
#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/cards/ImprovementPage.h"
#include "screens/cards/Scene_Defend_Ctrl.h"
#include "screens/cards/Win_CardUpgrade_Ctrl.h"
#include "screens/entry/guide/Choosing.h"
#include "toolkit/views/CardViews.h"

using FuncGame::getButtonSmall;

namespace {

// Serves both as the tab's position and as the index for its code, so the two stay in step.
constexpr int kDevourTab = 1;

bool improvesCharacter(const Main& rt) {
    return rt.currentCardType == CardKind::Character;
}

// No wanted index is given, so it stays 0: the first card is taken if it is usable, otherwise the
// next usable one in view. An empty predicate accepts any valid card.
GuideControl hubCard(Main& rt, std::function<bool(const CardRecord&)> isUsable) {
    return Choosing::card(rt, {.grid = CardGrid::kHub,
                               .cards = ofKind(rt.oCard, rt.currentCardType),
                               .isUsable = std::move(isUsable),
                               .press = [&rt](const CardRecord& card) {
                                   Open::improvement(rt, rt.win_Defend_Ctrl, rt.currentCardType, card.id());
                               }});
}

GuideControl actionButton(Main& rt, Point place, const char* caption, const Query& query) {
    // The query is captured by value because the press comes after this call has returned.
    return GuideControl::at(place, getButtonSmall(ButtonStyle::Confirm, caption),
                            [&rt, query] { FuncSetData::sendAction(rt, query, 1); });
}

}  // namespace

GuideControl GuideControls::improveKeeper(Main& rt, CardKind kind) {
    if (!Scene_Defend_Ctrl::isOpen(rt, kind)) return {};
    // The table is indexed by kind, so its order has to match indexOfKind.
    const SceneFigure& figure = Scene_Defend_Ctrl::kEntries[indexOfKind(kind)].figure;
    // No position is set here, so the figure has to come from build already in its place.
    return {figure.build(rt, LevelGates{rt}.improving(kind).isNew()),
            [&rt, kind] { Open::freshCardsToImprove(rt, kind); }};
}

GuideControl GuideControls::cardToImprove(Main& rt) {
    return hubCard(rt, {});
}

GuideControl GuideControls::cardToDecompose(Main& rt) {
    // A list does not say which cards can be decomposed, but none of the team's can.
    return hubCard(rt, &CardRecord::isFree);
}

GuideControl GuideControls::trainButton(Main& rt) {
    const Improvement record{rt.oBoostQA};
    // Having exactly the price is enough: 500 silver pays for a training that costs 500.
    const bool affordable = record.silverForOneTraining().toNumber() <= Player{rt.oCub}.silver().toNumber();
    if (!record.canImprove() || !affordable) return {};
    return actionButton(rt, ImprovementPage::kTrainPlace, "培养",
                        Query::key("l1").add("a", record.card().id()));
}

GuideControl GuideControls::decomposeButton(Main& rt) {
    const CardRecord card(rt.oBoostQA);
    // Both the card itself and the player's level must allow it.
    if (!card.canDecompose() || !LevelGates{rt}.decomposing().isOpen()) return {};
    return GuideControl::at(ImprovementPage::kDecomposePlace, getButtonSmall(ButtonStyle::Weighty, "分解"),
                            [&rt, card] { CardWindowParts::decompose(rt, card); });
}

GuideControl GuideControls::devourTab(Main& rt) {
    return GuideControl::at(
        BottomTabs::place(kDevourTab), getButtonSmall(ButtonStyle::Confirm, "吞噬"), [&rt] {
            // Set before the request below, which sends this name as its action. A character asks
            // for boostpb with code 1, any other kind for boostqe with code 0.
            rt.currentBoostName = improvesCharacter(rt) ? "boostpb" : "boostqe";
            rt.currentBoostType = improvementTabCode(rt.currentCardType, kDevourTab);
            rt.updateWinImprove(rt.win_Defend_Ctrl);
            FuncSetData::getData(rt, {.action = rt.currentBoostName,
                                      .query = Query().add("a", CardRecord(rt.oBoostQA).id()),
                                      .code = improvesCharacter(rt) ? 1 : 0});
        });
}

GuideControl GuideControls::feedSlot(Main& rt) {
    const Improvement record{rt.oBoostQA};
    if (!record.canImprove()) return {};
    // Points at the first feed slot, drawn as an empty one, and the press opens the picker for the
    // card being improved.
    return GuideControl::at(ImprovementPage::feedSlotPlace(0),
                            FuncGame::getCardInfoSmall(Placeholder::Select),
                            [&rt, record] { Win_CardUpgrade_Ctrl::openFor(rt, record.card()); });
}

GuideControl GuideControls::feedCandidate(Main& rt) {
    return Choosing::card(rt, {.grid = CardGrid::kPicker,
                               .cards = Win_CardUpgrade_Ctrl::candidates(rt),
                               .press = [&rt](const CardRecord& card) {
                                   // The id goes in before the update so that the window is
                                   // redrawn with the pick. No request is sent from here, which is
                                   // why this step moves on by the tap itself.
                                   rt.currentCardIds.insert(card.id());
                                   rt.win_CardUpgrade_Ctrl.update();
                               }});
}

GuideControl GuideControls::confirmFeedButton(Main& rt) {
    const Value candidates = Win_CardUpgrade_Ctrl::candidates(rt);
    // Finds the first picked tile in view, even if several are picked. With none in view there is
    // nothing to confirm, and the step gets no control.
    const auto picked = Choosing::tile(CardGrid::kPicker, candidates, 0, [&](const Value& entry) {
        return rt.currentCardIds.contains(CardRecord(entry).id());
    });
    if (!picked) return {};
    const View mark = makeView();
    // The frame is drawn on a view of its own at the picked tile, so the guide can show the pick
    // above the veil while only the confirm button takes the tap.
    mark->setPosition(CardGrid::kPicker.tilePlace(*picked));
    CardGrid::addPickedFrame(*mark, CardRecord(candidates[*picked]));

    GuideControl confirm =
        GuideControl::at(Win_CardUpgrade_Ctrl::kConfirmPlace, getButtonSmall(ButtonStyle::Confirm, "确认"),
                         [&rt] { Win_CardUpgrade_Ctrl::confirm(rt); });
    confirm.mark = mark;
    return confirm;
}

GuideControl GuideControls::devourButton(Main& rt) {
    const Improvement record{rt.oBoostQA};
    // Devouring needs at least one card to feed, so a record without feed ids gives no button.
    if (!record.canImprove() || !record.feedIds()) return {};
    // Characters and other kinds use different keys; in both, a is the card that is improved and b
    // the cards fed to it.
    Query query = Query::key(improvesCharacter(rt) ? "l2" : "l10");
    return actionButton(rt, ImprovementPage::kActionPlace, "吞噬",
                        query.add("a", record.card().id()).add("b", record.feedIds()));
}
