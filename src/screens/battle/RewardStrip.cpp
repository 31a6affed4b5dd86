#include "screens/battle/RewardStrip.h"

#include "toolkit/DragList.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/RewardLists.h"

namespace {

constexpr Size kTile{140, 175};
constexpr Point kBoardInset{24, 8};

}  // namespace

void RewardStrip::add(MC& parent, const RootBase& rt, const Gains& gains) const {
    if (gains.rewardCount() > visibleTiles) return addOnBoard(parent, rt, gains);
    parent.add(FuncGame::getItemList(rt, gains.rewards()),
               {(kLayout.width - kTile.width * gains.rewardCount()) / 2, boardPlace.y});
}

void RewardStrip::addOnBoard(MC& parent, const RootBase& rt, const Gains& gains) const {
    MC& tiles = Pieces::addClip(parent, board, boardPlace)
                    .addGroup(kBoardInset)
                    .add(FuncGame::getItemList(rt, gains.rewards()));
    // A drag may start between two tiles.
    tiles.insert(FuncRes::getBlank({0, 0, kTile.width * gains.rewardCount(), kTile.height}), 0);
    Func::drag(tiles,
               Func::scrollRows(gains.rewardCount(), visibleTiles, kTile.width, Func::Axis::Horizontal));
}
