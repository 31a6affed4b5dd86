/*
 * Outside the tutorial, or at an unlisted id, nothing changes; otherwise the id rises by one
 * before `getNewhand` runs.
 */
#include "core/data/GuideHook.h"

#include "core/Main.h"
#include "screens/entry/guide/FuncNewhand.h"

void advanceGuide(Main& rt, std::initializer_list<int> steps) {
    if (!rt.isInTutorial() || std::ranges::find(steps, rt.currentNewHandId) == steps.end()) return;
    ++rt.currentNewHandId;
    FuncNewhand::getNewhand(rt);
}
