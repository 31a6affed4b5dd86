#pragma once

#include "toolkit/assets/FuncRes.h"

namespace FuncGame {

/// What lies under every window and dialog, already placed: it covers the screen and takes its taps.
inline Image getBackdrop() {
    Image backdrop = FuncRes::getResByName("bg.winbg");
    backdrop->setPosition({-480, -220});
    return backdrop;
}

}  // namespace FuncGame
