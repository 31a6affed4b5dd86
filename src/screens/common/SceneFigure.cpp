/*
 * Builds a home scene's figures, their locked silhouettes and their red marks.
 */
#include "screens/common/SceneFigure.h"

#include "toolkit/assets/FuncRes.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Scenery.h"

View SceneFigure::build(const RootBase& rt, bool isNew) const {
    View figure = FuncGame::getNPC(rt, {.fighterId = fighterId, .name = caption, .isNew = isNew});
    figure->setPosition(place);
    return figure;
}

MC& SceneFigure::addTo(Container& scene, const RootBase& rt, bool isNew, Func::Action open) const {
    MC& figure = scene.add(build(rt, isNew));
    Func::click(figure, std::move(open));
    // Returns the figure as it stands in the scene, so that a caller can still add to it, for
    // instance with addRedMark().
    return figure;
}

void SceneFigure::addShadowTo(Container& scene) const {
    // Uses the figure's own place, so the silhouette stands exactly where the figure would.
    scene.add(FuncRes::getResMCById("action.shadownpcMC"), place);
}

void SceneFigure::addRedMark(MC& figure) {
    figure.add(FuncGame::getRedTipSmall("N"), {124, -8});
}
