#pragma once

#include "core/records/CardRecord.h"
#include "screens/common/TileGrid.h"

class RootBase;

/// The grid of all four windows that list cards.
namespace CardGrid {

inline constexpr TileGrid::Layout kPicker{"bg.winboardpostboxMC", {98, 95}, {15, 10}, 5, {150, 190}};
inline constexpr TileGrid::Layout kHub{"bg.winboardBMC", kPicker.place, kPicker.firstTile, kPicker.columns,
                                       kPicker.cell};

/// Gives a card's standard tile its window's marks and tap.
using Dresser = std::function<void(MC& tile, const CardRecord& card)>;

void add(Container& parent, const RootBase& rt, const TileGrid::Layout& layout, CardKind kind,
         const Value& cards, Dresser dress);

Value filtered(const Value& cards, const std::function<bool(const CardRecord&)>& keep);

/// The grey cover of a card that cannot be picked, and the frame of one that has been.
void cover(MC& tile, const CardRecord& card);
DisplayObject& addPickedFrame(MC& tile, const CardRecord& card);

}  // namespace CardGrid
