/*
 * Lays a blank layer over the full screen at once and adds the loading pictures and close button
 * 400 milliseconds later. Removing the old overlay first keeps requests from stacking layers.
 */
#include "core/FuncWinLoad.h"

#include "core/Main.h"
#include "toolkit/views/Buttons.h"

namespace {

constexpr Milliseconds kPatience = 400;

void showWaiting(Main& rt, MC& overlay) {
    overlay.addStretched(FuncRes::getResByName("loading.loadbar"), {-480, 270, 1920, 100});
    overlay.add(FuncRes::getResMCById("load.loading"), {430, 270});
    FuncGame::addPictureButton(overlay, {600, 245}, "loading.loadclose",
                               [&rt] { FuncWinLoad::removeLoad(rt); });
}

}  // namespace

void FuncWinLoad::updateLoad(Main& rt) {
    removeLoad(rt);
    MC& overlay = rt.parent()->add(makeView());
    rt.load_Ctrl = overlay;
    overlay.add(FuncRes::getBlank(kFullScreen));
    // The callback holds a plain reference to the overlay, so it must not fire after removeLoad.
    rt.timerLoading.start(
        overlay, kPatience, [&rt, &overlay] { showWaiting(rt, overlay); }, 1);
}

void FuncWinLoad::removeLoad(Main& rt) {
    Func::rm(rt.load_Ctrl.get());
}
