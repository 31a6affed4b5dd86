#pragma once

#include "toolkit/assets/PackageArt.h"

/// The board of the windows that have no title, which fills the screen above the buttons.
inline void addBackboard(Container& window, const RootBase& rt) {
    window.add(FuncGame::getResourceById(rt, "bg.backboard01"), {20, 20});
}
