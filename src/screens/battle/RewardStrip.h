#pragma once

#include "core/records/Gains.h"
#include "toolkit/MC.h"

class RootBase;

/// A row of gained items and cards: centred on the screen, or, when there are more than `visibleTiles`, on a
/// board where the player drags it sideways.
struct RewardStrip {
    const char* board;
    Point boardPlace;
    int visibleTiles;

    void add(MC& parent, const RootBase& rt, const Gains& gains) const;
    /// On the board, however short it is.
    void addOnBoard(MC& parent, const RootBase& rt, const Gains& gains) const;
};
