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

View rewardTiles(const RootBase& rt, const RewardList& rewards, Point (*placeOf)(int slot)) {
    View list = makeView();
    int slot = 0;
    for (const RewardList::Item& item : rewards.items)
        list->add(itemTile(rt, item), placeOf(slot++) + kItemInset);
    for (auto card = rewards.cards.rbegin(); card != rewards.cards.rend(); ++card)
        list->add(getCardSmall(rt, card->kind, card->face), placeOf(slot++));
    return list;
}

Point placeInStrip(int slot) {
    return {140.0 * slot, 0};
}

Point placeInGrid(int slot) {
    constexpr int kFirstRowSlots = 4;
    constexpr Point kPitch{190, 185};
    return slot < kFirstRowSlots ? Point{kPitch.x * slot, 0}
                                 : Point{kPitch.x * (slot - kFirstRowSlots), kPitch.y};
}

}  // namespace

View getItemList(const RootBase& rt, const RewardList& rewards) {
    return rewardTiles(rt, rewards, placeInStrip);
}

View getGiftList(const RootBase& rt, const RewardList& rewards) {
    return rewardTiles(rt, rewards, placeInGrid);
}

}  // namespace FuncGame
