#include "core/Main.h"
#include "core/Navigation.h"
#include "screens/cards/Scene_Market_Ctrl.h"
#include "screens/cards/Win_Bless_Ctrl.h"
#include "screens/cards/Win_Compose_Ctrl.h"
#include "screens/cards/Win_Recruit_Ctrl.h"
#include "screens/entry/guide/Choosing.h"

namespace {

constexpr int kGuidedTier = 1, kGuidedRecipe = 2;

GuideControl keeper(Main& rt, const SceneFigure& figure, LevelGates::Market gate, void (*open)(Main&)) {
    return {figure.build(rt, LevelGates{rt}.market(gate).isNew()), [&rt, open] { open(rt); }};
}

}  // namespace

GuideControl GuideControls::drawKeeper(Main& rt, CardKind kind) {
    using enum LevelGates::Market;
    if (kind == CardKind::Skill) return keeper(rt, Scene_Market_Ctrl::kBless, Bless, Open::freshBless);
    return keeper(rt, Scene_Market_Ctrl::kRecruit, Recruit, Open::freshRecruit);
}

GuideControl GuideControls::drawButton(Main& rt, CardKind kind) {
    const DrawWindow::Wares& wares =
        kind == CardKind::Skill ? Win_Bless_Ctrl::kWares : Win_Recruit_Ctrl::kWares;
    const DrawOffers offers{rt.*wares.offers};
    const auto position = Choosing::entry(kGuidedTier, DrawWindow::kTiers,
                                          [&](int index) { return static_cast<bool>(offers.tier(index)); });
    if (!position) return {};
    const int tierId = offers.tier(*position).id();
    return GuideControl::at(DrawWindow::drawButtonPlace(*position), DrawWindow::drawButton(tierId),
                            [&rt, &wares, tierId] { DrawWindow::requestDraw(rt, wares, tierId); });
}

GuideControl GuideControls::composeKeeper(Main& rt) {
    if (!LevelGates{rt}.market(LevelGates::Market::Compose).isOpen()) return {};
    return keeper(rt, Scene_Market_Ctrl::kCompose, LevelGates::Market::Compose, Open::freshCompose);
}

GuideControl GuideControls::recipeTile(Main& rt) {
    const Value recipes = Recipe::listOf(rt.oCompose);
    const auto index = Choosing::tile(
        Win_Compose_Ctrl::kGrid, recipes, kGuidedRecipe,
        [](const Value& entry) { return Recipe{entry}.id().toLong() > 0 && Recipe{entry}.hasEnough(); });
    if (!index) return {};
    const Recipe recipe{recipes[*index]};
    return GuideControl::at(Win_Compose_Ctrl::kGrid.tilePlace(*index),
                            Win_Compose_Ctrl::recipeTile(rt, recipe), [&rt, recipe] {
                                if (rt.win_Compose_Ctrl) rt.win_Compose_Ctrl->select(recipe);
                            });
}

GuideControl GuideControls::composeButton(Main& rt) {
    if (!rt.win_Compose_Ctrl) return {};
    return GuideControl::at(
        Win_Compose_Ctrl::kComposePlace, FuncGame::getButtonSmall(ButtonStyle::Secondary, "合成"),
        [&rt, recipe = rt.win_Compose_Ctrl->selection()] { Win_Compose_Ctrl::compose(rt, recipe); });
}
