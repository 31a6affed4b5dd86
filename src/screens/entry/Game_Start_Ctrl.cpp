/*
 * Plays the title in sequence: a figure fades in over a still background, and only when the fade
 * ends is the title clip added, whose last frame starts the version check.
 */
#include "screens/entry/Game_Start_Ctrl.h"

#include "core/Main.h"
#include "core/data/FuncConfig.h"
#include "core/sdk/StorePlatform.h"
#include "toolkit/Func.h"
#include "toolkit/FuncTween.h"

namespace {

constexpr int kFadeFrames = 12;

}  // namespace

void Game_Start_Ctrl::open() {
    add(FuncRes::getResByName("load.start_bg"), kFullScreen.origin());
    Bitmap& figure = add(FuncRes::getResByName("load.start_people"), {40, 20});
    FuncTween::twfinish(FuncTween::twa(figure, 0, 1, kFadeFrames), [this] { playTitle(); });
}

void Game_Start_Ctrl::playTitle() {
    MC& title = add(FuncRes::getResMCById(rt.platform->titleClip()), {470, 70});
    Func::addFuncAtLastFrame(title, [this, &title] {
        // Holds the title on its last frame while the version check runs.
        title.stop();
        FuncConfig::checkVersionConfig(rt);
    });
}
