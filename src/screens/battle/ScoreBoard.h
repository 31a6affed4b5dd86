#pragma once

#include "core/records/Contests.h"
#include "screens/battle/Columns.h"

/// The ranking of the world boss or the arena, on the wide board: ten rows, and under a line the player's
/// own.
struct ScoreBoard {
    const char* heading;
    int ownRankSize;
    std::vector<Value> (*cellsOf)(const Contestant&);

    /// `board` has the wide board's origin.
    void draw(MC& board, const Contest& contest) const;
};
