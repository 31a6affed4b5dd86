/*
 * Puts one figure into a scene at its own place, either as a clickable NPC or as a shadow without
 * a click action, and returns the NPC so that the caller can hang a red mark on it.
 */
#include "screens/cards/SceneFigure.h"

#include "toolkit/assets/FuncRes.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Scenery.h"

MC& SceneFigure::addTo(Container& scene, const RootBase& rt, bool isNew, Func::Action open) const {
    MC& figure =
        scene.add(FuncGame::getNPC(rt, {.fighterId = fighterId, .name = caption, .isNew = isNew}), place);
    Func::click(figure, std::move(open));
    return figure;
}

void SceneFigure::addShadowTo(Container& scene) const {
    scene.add(FuncRes::getResMCById("action.shadownpcMC"), place);
}

void SceneFigure::addRedMark(MC& figure) {
    figure.add(FuncGame::getRedTipSmall("N"), {124, -8});
}
