#include "core/Main.h"
#include "core/Navigation.h"
#include "screens/entry/Main_Menu_Ctrl.h"
#include "screens/entry/MenuButtons.h"
#include "screens/entry/guide/GuideControls.h"
#include "screens/shop/PalaceBuilding.h"

namespace {

GuideControl menuButton(Main& rt, const char* picture, SceneId scene) {
    const std::optional<Point> place = rt.main_Menu_Ctrl ? rt.main_Menu_Ctrl->placeOf(picture) : std::nullopt;
    if (!place) return {};
    return GuideControl::at(*place, rt.main_Menu_Ctrl->copyOf(picture), [&rt, scene] {
        // As the real button does, but the palace is always asked for afresh. Whatever the step found open
        // stays open: a level-up's award lies beneath the chain that it started.
        rt.main_Scene_Ctrl.show();
        scene == SceneId::Palace ? Open::freshPalace(rt) : Open::scene(rt, scene);
    });
}

}  // namespace

GuideControl GuideControls::teamButton(Main& rt) {
    return menuButton(rt, MenuButtons::kTeam, SceneId::Team);
}

GuideControl GuideControls::marketButton(Main& rt) {
    return menuButton(rt, MenuButtons::kMarket, SceneId::Market);
}

GuideControl GuideControls::palaceButton(Main& rt) {
    return menuButton(rt, MenuButtons::kPalace, SceneId::Palace);
}

GuideControl GuideControls::improveButton(Main& rt) {
    return menuButton(rt, MenuButtons::kImprove, SceneId::Improve);
}

GuideControl GuideControls::workshop(Main& rt, Building building) {
    const auto copy = PalaceBuilding::create(rt, building);
    if (!copy->isInService() || !PalaceBuilding::isUnlocked(rt, building)) return {};
    // Ready or not, the copy asks for the yield, and the server judges. Nothing refreshes the copy, so its
    // countdown stays as it was drawn.
    return {copy, [&rt, building] { PalaceBuilding::tend(rt, building); }};
}
