/*
 * Opens the card, storehouse and market windows. Most come as a pair of openers over one helper:
 * the plain one passes whether the root already holds the record, the fresh one passes false, and
 * showOrFetch() then draws or asks the server. The helpers set the shared selection, such as
 * currentCardType, before they open the window, and the setters in CardSetters.cpp take the
 * replies.
 */
#include "core/Navigation.h"
#include "core/data/Openers.h"
#include "core/net/CardRequest.h"
#include "core/records/CardLists.h"

namespace {

void openSupplier(Main& rt, bool useStored) {
    rt.updateWinSupplier(rt.main_Scene_Ctrl);
    showOrFetch(rt, rt.win_Supplier_Ctrl, useStored, {.action = "marketb", .title = "集市商铺"});
}

void openRecruit(Main& rt, bool useStored) {
    rt.updateWinRecruit(rt.main_Scene_Ctrl);
    showOrFetch(rt, rt.win_Recruit_Ctrl, useStored, {.action = "markete", .title = "集市招募"});
}

void openBless(Main& rt, bool useStored) {
    rt.updateWinBless(rt.main_Scene_Ctrl);
    showOrFetch(rt, rt.win_Bless_Ctrl, useStored, {.action = "marketa", .title = "集市神技"});
}

void openCompose(Main& rt, bool useStored) {
    rt.updateWinCompose();
    showOrFetch(rt, rt.win_Compose_Ctrl, useStored, {.action = "marketc", .title = "集市合成"});
}

void openCardsToImprove(Main& rt, CardKind kind, bool useStored) {
    rt.currentCardType = kind;
    rt.updateWinDefend(rt.main_Scene_Ctrl);
    showOrFetch(rt, rt.win_Defend_Ctrl, useStored, CardRequest::list(kind, CardRequest::kForImprovement));
}

// The request names no slot: the reply brings the whole team, and the window picks its member by
// currentTeamId.
void openMember(Main& rt, bool useStored) {
    rt.updateWinChar(rt.main_Scene_Ctrl);
    showOrFetch(rt, rt.win_Char_Ctrl, useStored, {.action = "team", .code = 1});
}

// Takes the kind from currentCardType instead of a parameter, so the caller must have set it
// beforehand.
void openCardPicker(Main& rt, const Caller& caller, bool useStored) {
    rt.updateWinCardList(caller);
    showOrFetch(rt, rt.win_CardList_Ctrl, useStored,
                CardRequest::list(rt.currentCardType, CardRequest::kForTeam));
}

}  // namespace

void Open::giftBag(Main& rt) {
    // Both selections go back to 1 first, since the query below is built from currentBagType. This
    // opener has no stored path and asks on each opening.
    rt.currentBagType = rt.currentBagNavType = 1;
    rt.updateWinBag(rt.main_Scene_Ctrl);
    FuncSetData::getData(
        rt, {.action = "bag", .query = Query().add("a", rt.currentBagType), .title = "获取仓库数据"});
}

void Open::supplier(Main& rt) {
    openSupplier(rt, rt.oSupplier.isSet());
}

void Open::freshSupplier(Main& rt) {
    openSupplier(rt, false);
}

void Open::recruit(Main& rt) {
    openRecruit(rt, rt.oRecruit.isSet());
}

void Open::freshRecruit(Main& rt) {
    openRecruit(rt, false);
}

void Open::bless(Main& rt) {
    openBless(rt, rt.oBless.isSet());
}

void Open::freshBless(Main& rt) {
    openBless(rt, false);
}

void Open::compose(Main& rt) {
    openCompose(rt, rt.oCompose.isSet());
}

void Open::freshCompose(Main& rt) {
    openCompose(rt, false);
}

void Open::cardsToImprove(Main& rt, CardKind kind) {
    // Looks up the cache by the parameter, because currentCardType still holds the previous kind
    // until the helper sets it.
    openCardsToImprove(rt, kind, ofKind(rt.oCard, kind).isSet());
}

void Open::freshCardsToImprove(Main& rt, CardKind kind) {
    openCardsToImprove(rt, kind, false);
}

void Open::member(Main& rt) {
    // Team slots count from 1 and the list from 0, so slot 3 is element 2. currentTeamId must be
    // at least 1.
    openMember(rt, rt.oTeam[rt.currentTeamId - 1].isSet());
}

void Open::freshMember(Main& rt) {
    openMember(rt, false);
}

void Open::cardPicker(Main& rt, const Caller& caller) {
    openCardPicker(rt, caller, ofKind(rt.oCard, rt.currentCardType).isSet());
}

void Open::freshCardPicker(Main& rt, const Caller& caller) {
    openCardPicker(rt, caller, false);
}

// Needs no request, as the caller hands over the card itself. The kind is set before the window
// opens.
void Open::cardDetail(Main& rt, const Caller& caller, CardKind kind, const Value& card) {
    rt.currentCardType = kind;
    rt.updateWinShow(caller, card);
    rt.win_Show_Ctrl.update();
}

void Open::improvement(Main& rt, const Caller& caller, CardKind kind, const Value& cardId) {
    const bool isCharacter = kind == CardKind::Character;
    rt.currentCardType = kind;
    // Characters have their own family of improvement records; the other kinds share the second
    // one. The name serves as the action of the request and as the key of its reply.
    rt.currentBoostName = isCharacter ? "boostpa" : "boostqa";
    // Index 0 is the first tab, in keeping with the "a" that ends both action names above.
    rt.currentBoostType = improvementTabCode(kind, 0);
    rt.updateWinImprove(caller);
    // The reply reaches setUserBoostQA(), which shows the window and draws the record.
    FuncSetData::getData(rt, {.action = rt.currentBoostName,
                              .query = cardId.isPresent() ? Query().add("a", cardId) : Query(),
                              .code = 1});
}
