#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

class RootBase;

/// The tiles of a reply's rewards: the items in their order, then the cards from the last to the first.
namespace FuncGame {

/// One row, 140 apart.
View getItemList(const RootBase& rt, const Value& cards, const Value& items);
/// 190 apart: four on the first row and the rest on the second.
View getGiftList(const RootBase& rt, const Value& cards, const Value& items);

}  // namespace FuncGame
