#pragma once

#include <vector>

#include "toolkit/MC.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Quality.h"

class RootBase;

/// What a reply grants, as its tiles show it.
struct RewardList {
    struct Item {
        ItemFace face;
        bool isFragment = false;
    };
    struct Card {
        CardKind kind;
        CardFace face;
    };

    std::vector<Item> items;
    std::vector<Card> cards;

    int size() const { return static_cast<int>(items.size() + cards.size()); }
};

/// The tiles of a reply's rewards: the items in their order, then the cards from the last to the first.
namespace FuncGame {

/// The tile of one slot of that order, at `slotPlace`; nothing for a slot beyond the rewards.
void addRewardTile(Container& parent, const RootBase& rt, const RewardList& rewards, int slot,
                   Point slotPlace);
/// One row, 140 apart.
View getItemList(const RootBase& rt, const RewardList& rewards);
/// 190 apart: four on the first row and the rest on the second.
View getGiftList(const RootBase& rt, const RewardList& rewards);

}  // namespace FuncGame
