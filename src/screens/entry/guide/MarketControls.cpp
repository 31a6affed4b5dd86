/*
 * Builds the controls the guide offers for drawing and composing cards, each pairing a view with
 * the action a press performs. Whether a tier, gate or recipe qualifies is tested while the
 * control is built, and an empty GuideControl comes back when none does. The compose button takes
 * over the window's selection as it is built, so a recipe has to be selected first. The actions
 * keep a reference to Main, which must outlive them.
 */
#include "core/Main.h"
#include "core/Navigation.h"
#include "screens/cards/Scene_Market_Ctrl.h"
#include "screens/cards/Win_Bless_Ctrl.h"
#include "screens/cards/Win_Compose_Ctrl.h"
#include "screens/cards/Win_Recruit_Ctrl.h"
#include "screens/entry/guide/Choosing.h"

namespace {

constexpr int kGuidedTier = 1, kGuidedRecipe = 2;

GuideControl pressing(View copy, Main& rt, void (*open)(Main&)) {
    return {std::move(copy), [&rt, open] { open(rt); }};
}

}  // namespace

GuideControl GuideControls::drawKeeper(Main& rt, CardKind kind) {
    using enum LevelGates::Market;
    if (kind == CardKind::Skill)
        return pressing(Scene_Market_Ctrl::drawKeeper(rt, Scene_Market_Ctrl::kBless, Bless), rt,
                        Open::freshBless);
    return pressing(Scene_Market_Ctrl::drawKeeper(rt, Scene_Market_Ctrl::kRecruit, Recruit), rt,
                    Open::freshRecruit);
}

GuideControl GuideControls::drawButton(Main& rt, CardKind kind) {
    // The wares hold a pointer to the Main member with their offers, so one path serves both
    // kinds. The press can keep this reference because kWares is static.
    const DrawWindow::Wares& wares =
        kind == CardKind::Skill ? Win_Bless_Ctrl::kWares : Win_Recruit_Ctrl::kWares;
    const DrawOffers offers{rt.*wares.offers};
    const auto position = Choosing::entry(kGuidedTier, DrawWindow::kTiers,
                                          [&](int index) { return static_cast<bool>(offers.tier(index)); });
    if (!position) return {};
    // Copying the id makes the press request the tier drawn here, even if the offers change in
    // between.
    const int tierId = offers.tier(*position).id();
    return GuideControl::at(DrawWindow::drawButtonPlace(*position), DrawWindow::drawButton(tierId),
                            [&rt, &wares, tierId] { DrawWindow::requestDraw(rt, wares, tierId); });
}

GuideControl GuideControls::composeKeeper(Main& rt) {
    if (!LevelGates{rt}.market(LevelGates::Market::Compose).isOpen()) return {};
    const SceneFigure& figure = Scene_Market_Ctrl::kCompose;
    return pressing(figure.build(rt, LevelGates{rt}.market(LevelGates::Market::Compose).isNew()), rt,
                    Open::freshCompose);
}

GuideControl GuideControls::recipeTile(Main& rt) {
    const Value recipes = Recipe::listOf(rt.oCompose);
    // A recipe qualifies with a positive id and enough to compose it. The index found serves both
    // the list and the grid.
    const auto index = Choosing::tile(
        Win_Compose_Ctrl::kGrid, recipes, kGuidedRecipe,
        [](const Value& entry) { return Recipe{entry}.id().toLong() > 0 && Recipe{entry}.hasEnough(); });
    if (!index) return {};
    const Recipe recipe{recipes[*index]};
    return GuideControl::at(Win_Compose_Ctrl::kGrid.tilePlace(*index),
                            Win_Compose_Ctrl::recipeTile(rt, recipe), [&rt, recipe] {
                                // The window may be gone by the time of the press, so it is looked
                                // up again.
                                if (rt.win_Compose_Ctrl) rt.win_Compose_Ctrl->select(recipe);
                            });
}

GuideControl GuideControls::composeButton(Main& rt) {
    if (!rt.win_Compose_Ctrl) return {};
    return GuideControl::at(
        Win_Compose_Ctrl::kComposePlace, FuncGame::getButtonSmall(ButtonStyle::Secondary, "合成"),
        [&rt, recipe = rt.win_Compose_Ctrl->selection()] { Win_Compose_Ctrl::compose(rt, recipe); });
}
