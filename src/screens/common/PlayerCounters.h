/*
 * Builds the counters of gold, silver and stamina from the session's current values.
 */
#pragma once

#include "core/records/Player.h"
#include "core/state/SessionState.h"
#include "toolkit/views/Counters.h"

/// The player's gold and silver, side by side.
inline void addMoneyBars(Container& row, const SessionState& rt, Point place = {}) {
    const Player player{rt.oCub};
    row.add(FuncGame::getGoldBar(player.gold()), place);
    // Offset from the given place, so a row at {215, 42} has its silver at {395, 42}.
    row.add(FuncGame::getSilverBar(player.silver()), place + Point{180, 0});
}

inline View staminaCounter(const SessionState& rt) {
    return FuncGame::getHealthm(rt.currentMainInfoHealthNow, rt.currentMainInfoHealthMax);
}
