#pragma once

#include "standin/answers/Call.h"

namespace standin {

// Ends every reply but a refusal: the player's figures, the counters, and the caches that have gone stale.
void addCommonKeys(Call& call, const Player& before);

}  // namespace standin
