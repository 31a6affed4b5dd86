#pragma once

#include "platform/display/Timer.h"

/// The timers that the root keeps. A window starts its timer with itself as the owner, so the timer stops
/// however the window goes; only the global and the palace timer belong to the root.
struct Timers {
    Timer timerGlobal, timerLoading, timerPalace;
    Timer timerWinPalace, timerWinBoss, timerWinAward, timerWinGuildFight, timerGuildBoss,
        timerSceneGuildBoss;
    std::int64_t timerGlobalNum = 0;

    void removePalaceProgress() { timerPalace.stop(); }
    void removeGlobalProgress() {
        timerGlobal.stop();
        timerGlobalNum = 0;
    }
};
