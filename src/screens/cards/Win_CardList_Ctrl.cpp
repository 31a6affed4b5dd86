/*
 * Picks a card for the place described by the root's team id, card type, flag and power, which
 * must be set before the window is updated. update filters the cards into a grid, where a tap on a
 * free card sends it through putIn, and adds a button leading to the market for that kind.
 */
#include "screens/cards/Win_CardList_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "core/records/TeamBar.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/BottomTabs.h"
#include "toolkit/views/Pieces.h"

namespace {

/// Where more cards of a kind can be had.
struct MarketLink {
    CardKind kind;
    LevelGates::Market gate;
    const char* caption;
    void (*open)(Main&);
};

constexpr MarketLink kMarketLinks[] = {
    {CardKind::Character, LevelGates::Market::Recruit, "招募", Open::recruit},
    {CardKind::Equipment, LevelGates::Market::Shop, "购买", Open::supplier},
    {CardKind::Skill, LevelGates::Market::Bless, "神技", Open::bless},
};

const char* arrowFor(double power, double powerToBeat) {
    if (power == powerToBeat) return "icon.iconarrowequal";
    return power > powerToBeat ? "icon.iconarrowup" : "icon.iconarrowdown";
}

}  // namespace

void Win_CardList_Ctrl::putIn(Main& rt, const CardRecord& card, int code) {
    if (rt.currentCardType == CardKind::Character) {
        return FuncSetData::sendAction(rt, Query::key("e1").add("a", card.id()).add("c", rt.currentTeamId),
                                       code);
    }
    // Equipment and skills go to a wearer, so the request names the member, the card and the slot.
    // Team ids count from 1 and members from 0, hence the subtraction.
    const CardRecord wearer = TeamBar{rt.oCtb}.member(rt.currentTeamId - 1);
    Query query = Query::key(rt.currentCardType == CardKind::Equipment ? "e3" : "e4");
    FuncSetData::sendAction(rt, query.add("a", wearer.id()).add("c", card.id()).add("e", rt.currentCardFlag),
                            code);
}

void Win_CardList_Ctrl::addFrame() {
    CardWindowParts::addPickerBoard(*this, rt.currentCardType);
}

void Win_CardList_Ctrl::update() {
    MC& view = content.rebuild();
    if (ofKind(rt.oCard, rt.currentCardType)) addGrid(view);
    addMarketLink(view);
    // Cleared only after addGrid has taken its copy; cleared earlier, no tile would get an arrow.
    rt.currentCardPower = 0;
}

Value Win_CardList_Ctrl::fittingCards(const Main& rt) {
    return CardGrid::filtered(ofKind(rt.oCard, rt.currentCardType), [&](const CardRecord& card) {
        // For equipment the flag is the slot counted from 1, so the second slot sets 2 and lets
        // through cards of slotKind 2. Other kinds pass whole.
        return rt.currentCardType != CardKind::Equipment || card.slotKind() == rt.currentCardFlag;
    });
}

void Win_CardList_Ctrl::addGrid(MC& view) {
    const CardKind kind = rt.currentCardType;
    const int code = kind == CardKind::Character ? kGuidedCode : 0;
    // The power is captured by value, so the tile builder keeps it although update resets the
    // root's field.
    CardGrid::add(view, rt, CardGrid::kPicker, kind, fittingCards(rt),
                  [this, code, powerToBeat = rt.currentCardPower](MC& tile, const CardRecord& card) {
                      if (card.isFree()) {
                          Func::click(tile, [this, card, code] { putIn(rt, card, code); });
                      } else {
                          CardGrid::cover(tile, card);
                      }
                      // Zero means there is nothing to compare with. Against 1000, a card of 1200
                      // gets the up arrow and one of 1000 the equal sign.
                      if (powerToBeat > 0)
                          Pieces::addPicture(tile, arrowFor(card.power().toNumber(), powerToBeat), {8, 80});
                  });
}

void Win_CardList_Ctrl::addMarketLink(MC& view) {
    for (const MarketLink& link : kMarketLinks) {
        // Each kind stands once in the table, so at most one button is added at place 0.
        if (link.kind != rt.currentCardType || !LevelGates{rt}.market(link.gate).isOpen()) continue;
        FuncGame::addButtonSmall(view, BottomTabs::place(0), ButtonStyle::Weighty, link.caption,
                                 [this, &link] {
                                     rt.removeWinChar();
                                     rm();
                                     link.open(rt);
                                 });
    }
}
