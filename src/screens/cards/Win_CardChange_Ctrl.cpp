/*
 * Lists the root's cards of the current kind, covers the one being improved so that it gets no
 * click action, and lets a tap on another fetch that card's data for the open tab.
 */
#include "screens/cards/Win_CardChange_Ctrl.h"

#include "core/Main.h"
#include "core/records/CardLists.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/Win_Improve_Ctrl.h"
#include "toolkit/Func.h"
#include "toolkit/views/Pieces.h"

void Win_CardChange_Ctrl::addFrame() {
    Pieces::addTitledBoard(*this, "title.titleselectcard00", "bg.winboardcloud");
}

void Win_CardChange_Ctrl::update() {
    CardGrid::add(grid.rebuild(), rt, CardGrid::kPicker, rt.currentCardType,
                  ofKind(rt.oCard, rt.currentCardType), [this](MC& tile, const CardRecord& card) {
                      if (card.id() == rt.currentCardId) return CardGrid::cover(tile, card);
                      // The card is captured by value because the reference belongs to the
                      // callback's call.
                      Func::click(tile, [this, card] { Win_Improve_Ctrl::fetchOpenTab(rt, card); });
                  });
}
