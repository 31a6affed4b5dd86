/*
 * Shows the player's cards of one kind in a grid above a row of tabs that change the kind. Both
 * layers draw from rt.currentCardType, so a switch sets it before anything is redrawn. Card
 * records already in rt.oCard are drawn at once, and a missing list is requested instead.
 */
#include "screens/cards/Win_Defend_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/CardRequest.h"
#include "core/records/CardLists.h"
#include "core/records/Presence.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/Scene_Defend_Ctrl.h"
#include "screens/common/BottomTabs.h"
#include "toolkit/views/Pieces.h"

using Pieces::addText;

void Win_Defend_Ctrl::addFrame() {
    Pieces::addTitledBoard(*this, "title.titleimprove", "bg.winboardbig");
    addText(*this, Align::Center, {0, 496, kLayout.width, 40}, "蓝色品质以上非出战人物卡牌，可分解。", 22);
}

void Win_Defend_Ctrl::update() {
    updateTabs();
    updateGrid();
}

void Win_Defend_Ctrl::updateTabs() {
    MC& bar = tabs.rebuild();
    int place = 0;
    for (const auto& [kind, figure] : Scene_Defend_Ctrl::kEntries) {
        // A kind that is not open uses up no place, so the row has no gaps: with the second of
        // three kinds shut, the third gets place 1, at x = 790 - 150 = 640.
        if (!Scene_Defend_Ctrl::isOpen(rt, kind)) continue;
        BottomTabs::add(bar, place++, figure.caption, kind == rt.currentCardType,
                        [this, kind = kind] { switchTo(kind); });
    }
}

void Win_Defend_Ctrl::updateGrid() {
    MC& view = grid.rebuild();
    const CardKind kind = rt.currentCardType;
    const Value cards = ofKind(rt.oCard, kind);
    if (!cards) return;
    if (const Value count = ofKind(rt.oCardnum, kind); isSetByValue(count)) {
        addText(view, Align::Left, {30, 26, 280, 30}, "当前卡牌数量：" + count.text(), 18);
    }
    CardGrid::add(view, rt, CardGrid::kHub, kind, cards, [this, kind](MC& tile, const CardRecord& card) {
        Func::click(tile, [this, kind, card] { Open::improvement(rt, *this, kind, card.id()); });
    });
}

void Win_Defend_Ctrl::switchTo(CardKind kind) {
    // Clears the former kind's tiles first, because the path that requests a list does not redraw
    // here.
    grid.clear();
    rt.currentCardType = kind;
    if (ofKind(rt.oCard, kind)) return update();
    FuncSetData::getData(rt, CardRequest::list(kind, CardRequest::kForImprovement));
}
