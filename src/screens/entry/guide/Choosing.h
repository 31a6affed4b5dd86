#pragma once

#include <optional>

#include "core/records/CardRecord.h"
#include "screens/common/TileGrid.h"
#include "screens/entry/guide/GuideControls.h"

/// How a step finds its entry in a list of the server's.
namespace Choosing {

/// `wanted` if it is usable, else the first usable one of `count`.
std::optional<int> entry(int wanted, int count, const std::function<bool(int)>& isUsable);

/// The same for the tiles of a grid, of which only those in view count.
std::optional<int> tile(const TileGrid::Layout& grid, const Value& entries, int wanted,
                        const std::function<bool(const Value&)>& isUsable);

struct CardChoice {
    const TileGrid::Layout& grid;
    Value cards;
    int wanted = 0;
    /// Any card will do without it.
    std::function<bool(const CardRecord&)> isUsable;
    std::function<void(const CardRecord&)> press;
};

/// The copy of a card's tile, as a card of kind `currentCardType`.
GuideControl card(const Main& rt, const CardChoice& choice);

}  // namespace Choosing
