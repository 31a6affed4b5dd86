#include "toolkit/views/RewardLists.h"

#include "toolkit/views/CardViews.h"
#include "toolkit/views/ItemTiles.h"

namespace FuncGame {
namespace {

/// Card tiles have this margin built in.
constexpr Point kItemInset{5, 5};

View itemTile(const RootBase& rt, const Value& reward) {
    const ItemFace item{.id = reward["i"], .count = reward["m"], .name = reward["n"]};
    return reward["t"] == kFragmentKind ? getItemChipBig(rt, item) : getItemBig(rt, item);
}

View cardTile(const RootBase& rt, const Value& reward) {
    const Value fields = reward["a"].split();
    return getCardSmall(rt, cardKindOf(reward["t"]),
                        {.templateId = reward["i"],
                         .level = fields[0],
                         .name = reward["n"],
                         .stars = fields[1],
                         .grade = fields[2],
                         .growth = fields[3]});
}

/// Only the slots that can show are built: whatever lies beyond the screen's width never does.
View rewardTiles(const RootBase& rt, const Value& cards, const Value& items, Point (*placeOf)(int slot)) {
    View list = makeView();
    for (int slot = 0; slot < cards.size() + items.size() && placeOf(slot).x < kLayout.width; ++slot)
        addRewardTile(*list, rt, cards, items, slot, placeOf(slot));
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

void addRewardTile(Container& parent, const RootBase& rt, const Value& cards, const Value& items, int slot,
                   Point slotPlace) {
    if (slot < items.size()) {
        parent.add(itemTile(rt, items[slot]), slotPlace + kItemInset);
    } else if (const int card = cards.size() - 1 - (slot - items.size()); card >= 0) {
        parent.add(cardTile(rt, cards[card]), slotPlace);
    }
}

View getItemList(const RootBase& rt, const Value& cards, const Value& items) {
    return rewardTiles(rt, cards, items, placeInStrip);
}

View getGiftList(const RootBase& rt, const Value& cards, const Value& items) {
    return rewardTiles(rt, cards, items, placeInGrid);
}

}  // namespace FuncGame
