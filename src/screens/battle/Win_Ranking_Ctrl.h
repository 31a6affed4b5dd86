#pragma once

#include "core/records/Contests.h"
#include "core/window/Win_Ctrl.h"

/// The fame ladder: its top, the players around the player's own place, and the challenge of any of them.
class Win_Ranking_Ctrl : public Win_New_Ctrl {
public:
    using Win_New_Ctrl::Win_New_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addTop(MC& view);
    void addOwnPlace(MC& view);
    void addNearby(MC& view);
    void offerChallenge(MC& row, Point swordPlace, const Contestant& opponent);

    Layer info_MC{*this};
};
