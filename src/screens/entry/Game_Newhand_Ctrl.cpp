/*
 * Looks up the tutorial stage for the stored step and starts its first guide step, or removes the
 * guide when none matches.
 */
#include "screens/entry/Game_Newhand_Ctrl.h"

#include "core/Main.h"
#include "screens/entry/guide/FuncNewhand.h"
#include "screens/entry/guide/GuideSteps.h"

void Game_Newhand_Ctrl::open() {
    const GuideStage* stage = findGuideStage(rt.oStep);
    if (!stage) return rt.removeNewHand();
    rt.currentNewHandId = stage->firstStep;
    FuncNewhand::getNewhand(rt);
}
