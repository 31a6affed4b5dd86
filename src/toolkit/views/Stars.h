#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

enum class StarStyle { BigRow, SmallRow, SmallColumn };

/// Star levels come in tiers of five: level 6 is one lit star in the second tier's pictures.
namespace FuncGame {

View getStarIconById(StarStyle style, const Value& level, int count);

/// Five stars: a big row, a small row and a small column.
View getStarBigById(const Value& level);
View getStarSmallById(const Value& level);
View getStarSmallShuById(const Value& level);

}  // namespace FuncGame
