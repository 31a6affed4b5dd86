#pragma once

#include "toolkit/assets/FuncRes.h"

namespace FuncGame {

/// What lies under every window and dialog, already placed: it covers the screen and takes its taps.
inline Image getBackdrop() {
    Image backdrop = FuncRes::getResByName("bg.winbg");
    backdrop->setPosition({-480, -220});
    return backdrop;
}

/// A pop-up's backdrop: dimmed, so that the window it belongs to shows beneath it.
inline Image getPopupBackdrop() {
    constexpr double kDimming = 0.8;
    Image backdrop = getBackdrop();
    backdrop->setAlpha(kDimming);
    return backdrop;
}

}  // namespace FuncGame
