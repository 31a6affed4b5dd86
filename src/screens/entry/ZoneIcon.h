/*
 * Maps a zone's state to its icon, giving the stopped picture to every value other than running,
 * new and hot.
 */
#pragma once

#include "core/records/Zone.h"
#include "toolkit/assets/FuncRes.h"

inline Image zoneStateIcon(int state) {
    switch (state) {
        case Zone::kRunning: return FuncRes::getResByName("icon.iconselectrun");
        case Zone::kNew: return FuncRes::getResByName("icon.iconselectnew");
        case Zone::kHot: return FuncRes::getResByName("icon.iconselecthot");
        default: return FuncRes::getResByName("icon.iconselectstop");
    }
}
