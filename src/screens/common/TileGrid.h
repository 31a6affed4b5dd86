#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

/// Rows of tiles that the player drags up and down. Only the rows in view exist, so a long list costs no more
/// than a short one; a tile is built anew each time its row comes back.
struct TileGrid {
    struct Layout {
        /// The masking clip, and where it stands in the window.
        const char* holder;
        Point place;
        /// Within the holder.
        Point firstTile;
        int columns;
        Size cell;
        /// How many rows stay in view at the end of the list.
        int lastRowsInView = 2;

        /// In the window, before any dragging.
        constexpr Point tilePlace(int index) const {
            return place + firstTile + Point{cell.width * (index % columns), cell.height * (index / columns)};
        }
    };
    using TileBuilder = std::function<View(const Value& entry)>;

    static void addTo(Container& parent, const Layout& layout, Value entries, TileBuilder buildTile);
};
