#pragma once

#include "core/records/Player.h"
#include "core/state/SessionState.h"
#include "toolkit/views/Counters.h"

/// The player's gold and silver, side by side from the origin of `row`.
inline void addMoneyBars(Container& row, const SessionState& rt) {
    const Player player{rt.oCub};
    row.add(FuncGame::getGoldBar(player.gold()));
    row.add(FuncGame::getSilverBar(player.silver()), {180, 0});
}
