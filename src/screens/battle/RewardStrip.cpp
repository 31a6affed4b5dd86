/*
 * Lays out rewards either as a plain centred list or, when there are too many to show at once, as
 * a row on a board that scrolls sideways and fills its tiles through a callback.
 */
#include "screens/battle/RewardStrip.h"

#include "toolkit/LiveRows.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/RewardLists.h"

namespace {

constexpr Size kTile{140, 175};
constexpr Point kBoardInset{24, 8};

}  // namespace

void RewardStrip::add(MC& parent, const RootBase& rt, const Gains& gains) const {
    if (gains.rewardCount() > visibleTiles) return addOnBoard(parent, rt, gains);
    // Half of the width that the tiles leave free goes to the left: three tiles take 420.
    parent.add(FuncGame::getItemList(rt, gains.rewards()),
               {(kLayout.width - kTile.width * gains.rewardCount()) / 2, boardPlace.y});
}

void RewardStrip::addOnBoard(MC& parent, const RootBase& rt, const Gains& gains) const {
    const int count = gains.rewardCount();
    MC& tiles = Pieces::addClip(parent, board, boardPlace).addGroup(kBoardInset);
    // A drag may start between two tiles.
    tiles.add(FuncRes::getBlank({0, 0, kTile.width * std::min(count, LiveRows::kMostRows), kTile.height}));
    // The callback owns a copy of the rewards, as it may run after `gains` has gone. It holds `rt`
    // by reference, so that must outlive the tiles.
    Func::addDraggedRows(tiles, Func::scrollRows(count, visibleTiles, kTile.width, Func::Axis::Horizontal),
                         kTile.width * visibleTiles, count, kTile.width,
                         [&rt, rewards = gains.rewards()](MC& slot, int index) {
                             FuncGame::addRewardTile(slot, rt, rewards, index, {});
                         });
}
