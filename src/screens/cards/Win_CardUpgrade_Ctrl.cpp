/*
 * Lets the player mark cards to be devoured and sends the marked ids. openFor requests the list,
 * candidates narrows it, and dress ties each tile to the pick set in the root. The picks therefore
 * survive a rebuild of the window, and update has to prune them before it draws.
 */
#include "screens/cards/Win_CardUpgrade_Ctrl.h"

#include "core/Main.h"
#include "core/net/CardRequest.h"
#include "core/records/CardLists.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/CardWindowParts.h"
#include "toolkit/Toast.h"

namespace {

constexpr std::size_t kMostPicks = 20;

}  // namespace

void Win_CardUpgrade_Ctrl::openFor(Main& rt, const CardRecord& eater) {
    rt.updateWinCardUpgrade(rt.win_Improve_Ctrl);
    // The eater's own id is kept to leave it out of the candidates, while the request carries its
    // template id. The card type is not set here, so the caller must have chosen it already.
    rt.currentCardId = eater.id();
    FuncSetData::getData(
        rt, {.action = "cardeat",
             .query = Query().add("a", static_cast<int>(rt.currentCardType)).add("c", eater.templateId()),
             .code = CardRequest::kForFeeding,
             .title = "卡牌升级选择卡牌"});
}

Value Win_CardUpgrade_Ctrl::candidates(const Main& rt) {
    return CardGrid::filtered(ofKind(rt.oCardeat, rt.currentCardType), [&](const CardRecord& card) {
        return card.isFree() && card.id() != rt.currentCardId;
    });
}

void Win_CardUpgrade_Ctrl::confirm(Main& rt) {
    // With no picks the player gets a message and nothing is sent.
    if (rt.currentCardIds.empty()) return FuncConfirm::stateTweenMc(rt, "请选择卡牌！！");
    FuncSetData::getData(
        rt, {.action = rt.currentCardType == CardKind::Character ? "boostpb" : "boostqe",
             .query = Query().add("a", CardRecord(rt.oBoostQA).id()).add("b", rt.currentCardIds.joined()),
             .title = "确认升级选择卡牌"});
}

void Win_CardUpgrade_Ctrl::addFrame() {
    CardWindowParts::addPickerBoard(*this, rt.currentCardType);
}

void Win_CardUpgrade_Ctrl::update() {
    MC& view = content.rebuild();
    const Value cards = candidates(rt);
    // Done before the grid is built, since each tile reads the picks for its frame. Picks 3 and 7
    // with candidates 3 and 9 leave only 3.
    dropPicksNotAmong(cards);
    CardGrid::add(view, rt, CardGrid::kPicker, rt.currentCardType, cards,
                  [this](MC& tile, const CardRecord& card) { dress(tile, card); });
    // The button depends on the list having arrived, not on its having candidates.
    if (ofKind(rt.oCardeat, rt.currentCardType))
        FuncGame::addButtonSmall(view, kConfirmPlace, ButtonStyle::Confirm, "确认", [this] { confirm(rt); });
}

// A one-click devour may have eaten them since, and unseen they could never be taken back.
void Win_CardUpgrade_Ctrl::dropPicksNotAmong(const Value& candidates) {
    CardIds present;
    for (const Value& candidate : candidates)
        present.insert(CardRecord(candidate).id());
    rt.currentCardIds.keepOnly(present);
}

void Win_CardUpgrade_Ctrl::dress(MC& tile, const CardRecord& card) {
    const Value id = card.id();
    DisplayObject& frame = CardGrid::addPickedFrame(tile, card);
    frame.setVisible(rt.currentCardIds.contains(id));
    Func::click(tile, [&picks = rt.currentCardIds, &frame, id] {
        // The frame is set from the picks afterwards instead of being flipped, so it shows what
        // the set really holds even if toggle turns a card down at the limit.
        picks.toggle(id, kMostPicks);
        frame.setVisible(picks.contains(id));
    });
}
