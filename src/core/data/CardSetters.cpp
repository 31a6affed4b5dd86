/*
 * Takes the replies about team, cards, improvement, storehouse and market, fills the caches on the
 * root and redraws the windows concerned. Cards and items are cached by kind, and storeCards() is
 * shared by the setters whose replies may bring cards along. Where one setter serves several
 * requests, the code decides which window is drawn. Storing and drawing come first, then
 * advanceGuide() gets the tutorial steps that waited for this reply.
 */
#include "core/Main.h"
#include "core/data/GuideHook.h"
#include "core/data/Routes.h"
#include "core/net/CardRequest.h"
#include "core/records/Bag.h"
#include "core/records/CardLists.h"
#include "platform/io/Log.h"
#include "screens/cards/Win_CardList_Ctrl.h"
#include "screens/cards/Win_Improve_Ctrl.h"

namespace {

/// The codes of a market request that fetches the offers, and of one that buys.
constexpr int kFetch = 0, kPurchase = 1;

/// Whether a reply carries `list`, and for a kind or type that has a place in its cache.
bool isStorable(const Record& list, int index) {
    // Only a list that is there but has no known place is logged. A reply without cards is
    // ordinary, as many actions change none.
    if (list && index < 0) Log::warning("A list of cards or items of an unknown kind is ignored");
    return index >= 0;
}

/// Stores the reply's cards of one kind, and says whether it had any.
bool storeCards(Main& rt, const Value& reply) {
    const CardList list{reply["card"]};
    if (!isStorable(list, list.kindIndex())) return false;
    rt.oCard.set(list.kindIndex(), list.cards());
    // A count of zero leaves the stored number alone, while the cards themselves are replaced in
    // any case.
    if (list.count().toNumber() != 0) rt.oCardnum.set(list.kindIndex(), list.count());
    return true;
}

// Team and card lists

void setTeam(Main& rt, const Value& reply, int) {
    if (!store(rt.oTeam, reply["team"])) return;
    rt.win_Char_Ctrl.update();
    advanceGuide(rt, {1004, 2011});
}

void setTeamAction(Main& rt, const Value& reply, int code) {
    // The result is ignored, because the team part below has to be handled whether or not cards
    // came along.
    storeCards(rt, reply);
    if (reply["team"]) {
        // An action returns only the member it changed, as element 0. With currentTeamId 2 it
        // replaces element 1 of the team and leaves the other slots untouched.
        rt.oTeam.set(rt.currentTeamId - 1, reply["team"][0]);
        rt.cleanWins(rt.win_Char_Ctrl);
        rt.win_Char_Ctrl.update();
        if (code == Win_CardList_Ctrl::kGuidedCode) advanceGuide(rt, {1003, 1006, 2010, 2013});
    }
    if (reply["ctb"] && rt.main_Scene_Ctrl && rt.currentSceneId == SceneId::Team) {
        rt.cleanWins(rt.main_Scene_Ctrl);
        rt.main_Scene_Ctrl.update();
    }
}

// Three windows use this one list. The cards are stored for any code, and the code only selects
// the window that asked.
void setCard(Main& rt, const Value& reply, int code) {
    if (!storeCards(rt, reply)) return;
    if (code == CardRequest::kForTeam) {
        rt.win_CardList_Ctrl.update();
        advanceGuide(rt, {1002, 1005, 2009, 2012});
    } else if (code == CardRequest::kForImprovement) {
        rt.win_Defend_Ctrl.update();
        advanceGuide(rt, {5002, 6002, 7002});
    } else if (code == CardRequest::kForSwitch) {
        rt.win_CardChange_Ctrl.update();
    }
}

void setCardeat(Main& rt, const Value& reply, int code) {
    const CardList list{reply["cardeat"]};
    if (!isStorable(list, list.kindIndex())) return;
    rt.oCardeat.set(list.kindIndex(), list.cards());
    // Other requests only refresh the cache; the upgrade window and the guide are meant for the
    // feeding request.
    if (code != CardRequest::kForFeeding) return;
    rt.win_CardUpgrade_Ctrl.update();
    advanceGuide(rt, {5006, 7005});
}

// Improvement

/// A key under which the record of an improvement tab arrives, with the guide's steps that wait for it.
struct BoostKey {
    const char* key;
    // The first list is used by setUserBoostQA() when a tab has been fetched, the second by
    // setBoost() when an action on it succeeded.
    std::initializer_list<int> stepsAfterFetch, stepsAfterAction;
    // Marks the tabs whose freshly fetched record closes the card upgrade window.
    bool isDevouring = false;
};

// All these records go into the one slot oBoostQA, so the root holds one tab at a time. Should a
// reply carry two keys, the later row stays. A tab without guide steps needs only its key.
const BoostKey kBoostKeys[] = {
    {"boostpa", {5003, 6003}, {5004}},
    {"boostpb", {5005, 5008}, {5009}, true},
    {"boostpc"},
    {"boostpd"},
    {"boostpe"},
    {"boostqa", {7003}},
    {"boostqb"},
    {"boostqc"},
    {"boostqd"},
    {"boostqe", {7004, 7007}, {7008}, true},
};

// Answers the opening of a tab. The windows that led there are removed and the improvement window
// is shown again even if the reply brings no record.
void setUserBoostQA(Main& rt, const Value& reply, int) {
    rt.removeWinCardChange();
    rt.win_Improve_Ctrl.show();
    rt.removeWinShow();
    for (const BoostKey& tab : kBoostKeys) {
        if (!store(rt.oBoostQA, reply[tab.key])) continue;
        if (tab.isDevouring) rt.removeWinCardUpgrade();
        rt.win_Improve_Ctrl.update();
        advanceGuide(rt, tab.stepsAfterFetch);
    }
}

// Answers an action within a tab. Unlike a fetch it leaves the other windows alone, and it also
// redraws the card list if the action changed cards.
void setBoost(Main& rt, const Value& reply, int) {
    for (const BoostKey& tab : kBoostKeys) {
        if (!store(rt.oBoostQA, reply[tab.key])) continue;
        rt.win_Improve_Ctrl.update();
        advanceGuide(rt, tab.stepsAfterAction);
    }
    if (storeCards(rt, reply)) rt.win_Defend_Ctrl.update();
}

void setCardDrop(Main& rt, const Value& reply, int) {
    // Without a new card list nothing was dropped, so the windows stay as they are.
    if (!storeCards(rt, reply)) return;
    rt.win_Defend_Ctrl.show();
    rt.win_Defend_Ctrl.update();
    // The card shown here is gone, so both the improvement window and the detail window close over
    // the refreshed list.
    if (rt.win_Improve_Ctrl) rt.win_Improve_Ctrl->returnToCaller();
    rt.removeWinShow();
    advanceGuide(rt, {6004});
}

// Storehouse and market

void setBag(Main& rt, const Value& reply, int) {
    const Bag bag{reply["bag"]};
    if (!isStorable(bag, bag.index())) return;
    rt.oBag.set(bag.index(), bag.items());
    rt.win_Bag_Ctrl.update();
}

void setItems(Main& rt, const Value& reply, int code) {
    constexpr int kBuy = 1, kUse = 2, kSell = 3;
    if (code == kBuy) rt.win_Shop_Ctrl.updateMoney();
    // Using and selling change the stock and bring the bag again. A purchase only needs the money
    // display above.
    if (code == kUse || code == kSell) setBag(rt, reply, code);
}

/// A draw leaves the offers as they were, but may end a discount that the market scene shows.
void setRecruit(Main& rt, const Value& reply, int code) {
    // The test of the code stands first, so a purchase skips store() and goes on to the redraw. A
    // fetch without offers ends here.
    if (code == kFetch && !store(rt.oRecruit, reply["markete"])) return;
    rt.win_Recruit_Ctrl.update();
    if (code == kPurchase) rt.main_Scene_Ctrl.update();
    advanceGuide(rt, {code == kFetch ? 2002 : 2003});
}

void setBless(Main& rt, const Value& reply, int code) {
    if (code == kFetch && !store(rt.oBless, reply["marketa"])) return;
    rt.win_Bless_Ctrl.update();
    if (code == kPurchase) rt.main_Scene_Ctrl.update();
    advanceGuide(rt, {code == kFetch ? 2005 : 2006});
}

void setSupplier(Main& rt, const Value& reply, int code) {
    // The offers are stored for either code, but the window is drawn whole only after a fetch; a
    // purchase just updates the money.
    if (store(rt.oSupplier, reply["marketb"]) && code == kFetch) rt.win_Supplier_Ctrl.update();
    if (code == kPurchase) rt.win_Supplier_Ctrl.updateMoney();
}

void setCompose(Main& rt, const Value& reply, int) {
    if (!store(rt.oCompose, reply["marketc"])) return;
    rt.win_Compose_Ctrl.update();
    advanceGuide(rt, {3002, 3004});
}

// A market record and its purchase are two routes to one setter: "markete" and "f4" both reach
// setRecruit(), which separates them by kFetch and kPurchase.
constexpr Route kRoutes[] = {
    {"team", "", setTeam},
    {"", "e1 e3 e4 e5", setTeamAction},
    {"card", "", setCard},
    {"cardeat", "", setCardeat},
    {"boostpa boostpb boostpc boostpd boostpe boostqa boostqb boostqc boostqd boostqe", "", setUserBoostQA},
    {"", "l1 l2 l3 l4 l5 l7 l8 l10 l11", setBoost},
    {"", "l12", setCardDrop},
    {"bag", "", setBag},
    {"items", "", setItems},
    {"markete", "f4", setRecruit},
    {"marketa", "f1", setBless},
    {"marketb", "f2", setSupplier},
    {"marketc", "f3", setCompose},
};

}  // namespace

Routes cardRoutes() {
    return kRoutes;
}
