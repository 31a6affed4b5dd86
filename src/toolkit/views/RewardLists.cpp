/*
 * Lays out reward tiles by giving items and cards one common slot number. `rewardTiles` walks the
 * slots, asks a placing function where each one goes and leaves the choice of tile to
 * `addRewardTile`. The two public lists differ only in that placing function.
 */
#include "toolkit/views/RewardLists.h"

#include "toolkit/views/CardViews.h"
#include "toolkit/views/ItemTiles.h"

namespace FuncGame {
namespace {

/// Card tiles have this margin built in.
constexpr Point kItemInset{5, 5};

View itemTile(const RootBase& rt, const RewardList::Item& item) {
    return item.isFragment ? getItemChipBig(rt, item.face) : getItemBig(rt, item.face);
}

/// Only the slots that can show are built: whatever lies beyond the screen's width never does.
View rewardTiles(const RootBase& rt, const RewardList& rewards, Point (*placeOf)(int slot)) {
    View list = makeView();
    // The first slot that starts beyond the right edge ends the loop, so a placing function must
    // not bring a later slot back into view.
    for (int slot = 0; slot < rewards.size() && placeOf(slot).x < kLayout.width; ++slot)
        addRewardTile(*list, rt, rewards, slot, placeOf(slot));
    return list;
}

Point placeInStrip(int slot) {
    return {140.0 * slot, 0};
}

Point placeInGrid(int slot) {
    constexpr int kFirstRowSlots = 4;
    constexpr Point kPitch{190, 185};
    // Slot 5 is the second of the lower row, at {190, 185}.
    return slot < kFirstRowSlots ? Point{kPitch.x * slot, 0}
                                 : Point{kPitch.x * (slot - kFirstRowSlots), kPitch.y};
}

}  // namespace

void addRewardTile(Container& parent, const RootBase& rt, const RewardList& rewards, int slot,
                   Point slotPlace) {
    // With 2 items and 3 cards, slot 2 shows card 2 and slot 4 card 0, while slot 5 gives -1 and
    // adds nothing. The sizes are cast to int because an unsigned index would wrap round instead
    // of going below 0.
    const int itemCount = static_cast<int>(rewards.items.size());
    if (slot < itemCount) {
        parent.add(itemTile(rt, rewards.items[slot]), slotPlace + kItemInset);
    } else if (const int card = static_cast<int>(rewards.cards.size()) - 1 - (slot - itemCount); card >= 0) {
        const RewardList::Card& reward = rewards.cards[card];
        parent.add(getCardSmall(rt, reward.kind, reward.face), slotPlace);
    }
}

View getItemList(const RootBase& rt, const RewardList& rewards) {
    return rewardTiles(rt, rewards, placeInStrip);
}

View getGiftList(const RootBase& rt, const RewardList& rewards) {
    return rewardTiles(rt, rewards, placeInGrid);
}

}  // namespace FuncGame
