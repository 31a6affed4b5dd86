#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

class RootBase;

/// The tiles of a reply's rewards: the items in their order, then the cards from the last to the first.
namespace FuncGame {

/// The tile of one slot of that order, at `slotPlace`; nothing for a slot beyond the rewards.
void addRewardTile(Container& parent, const RootBase& rt, const Value& cards, const Value& items, int slot,
                   Point slotPlace);
/// One row, 140 apart.
View getItemList(const RootBase& rt, const Value& cards, const Value& items);
/// 190 apart: four on the first row and the rest on the second.
View getGiftList(const RootBase& rt, const Value& cards, const Value& items);

}  // namespace FuncGame
