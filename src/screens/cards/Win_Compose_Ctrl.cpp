/*
 * Shows the recipes beside a furnace for the selected one. update refreshes the selected record
 * from the new list before it draws the furnace, while select changes the record and redraws only
 * the furnace side. The selection is kept both as an id, to find it again, and as a record, to
 * draw from.
 */
#include "screens/cards/Win_Compose_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr Point kFragmentBar{58, 386}, kSilverBar{58, 428};

void addFigure(MC& view, Point bar, const Value& text) {
    addText(view, Align::Left, {bar.x + 116, bar.y + 4, 182, 30}, text, 20);
}

}  // namespace

View Win_Compose_Ctrl::recipeTile(const Main& rt, const Recipe& recipe) {
    return FuncGame::getItemBig(rt, {recipe.fragmentId(), recipe.held(), recipe.fragmentName()});
}

void Win_Compose_Ctrl::compose(Main& rt, const Recipe& recipe) {
    FuncSetData::sendAction(rt, Query::key("f3").add("a", recipe.id()).add("c", 1), 0, "动作集市合成:f3");
}

void Win_Compose_Ctrl::addFrame() {
    CardWindowParts::addMarketBoard(*this, rt, "bg.boardview07", {410, 35});
}

void Win_Compose_Ctrl::update() {
    // Until the recipes arrive, only the money bars are drawn.
    if (rt.oCompose) {
        updateList();
        updateView();
    }
    addMoneyBars(money.rebuild({56, 38}), rt);
}

void Win_Compose_Ctrl::updateList() {
    const Value recipes = Recipe::listOf(rt.oCompose);
    for (const Value& entry : recipes) {
        // A new list can bring new counts for the same id, so the selected record is replaced by
        // its fresh copy.
        if (const Recipe recipe{entry}; recipe.id().toLong() == currentItemId) currentItemEle = recipe;
    }
    TileGrid::addTo(list.rebuild(), kGrid, recipes, [this](const Value& entry) {
        View tile = recipeTile(rt, Recipe{entry});
        Func::click(*tile, [this, entry] { select(Recipe{entry}); });
        return tile;
    });
}

void Win_Compose_Ctrl::select(const Recipe& recipe) {
    currentItemId = recipe.id().toLong();
    currentItemEle = recipe;
    // The list is left alone, so its scroll position survives a selection.
    updateView();
}

void Win_Compose_Ctrl::updateView() {
    MC& view = recipeView.rebuild();
    addPicture(view, "bg.winboardline", {28, 79}).setWidth(365);
    view.add(FuncGame::getBackFlowerBig(rt, FlowerLayout::Compose));
    MC& furnace = addClip(view, "bg.composeluMC", {78, 100});
    for (const auto& [bar, label] : {std::pair{kFragmentBar, "所需碎片："}, {kSilverBar, "所需银币："}}) {
        view.add(FuncGame::getResourceById(rt, "bg.boardview08"), bar);
        addText(view, Align::Left, {bar.x + 14, bar.y + 4, 110, 30}, label, 20, CardWindowParts::kLabel);
    }
    // An id of 0 or less means no selection: the bars keep their labels but show no figures, and
    // there is no button.
    if (currentItemId > 0) addSelection(view, furnace);
}

void Win_Compose_Ctrl::addSelection(MC& view, MC& furnace) {
    const Recipe& recipe = currentItemEle;
    // The result is a child of the furnace, so its place counts from there: {78, 100} plus {80,
    // 22} puts it at {158, 122} in the view.
    furnace.add(FuncGame::getItemById(rt, recipe.resultId()), {80, 22});
    addFigure(view, kFragmentBar, recipe.fragmentName().text() + "x" + recipe.needed().text());
    addFigure(view, kSilverBar, recipe.silver());
    FuncGame::addButtonSmall(view, kComposePlace, ButtonStyle::Secondary, "合成",
                             [this] { compose(rt, currentItemEle); });
    // Added after the button at the same place, so the cover lies on top of it.
    if (!recipe.hasEnough()) FuncGame::coverButtonSmall(view, kComposePlace);
}
