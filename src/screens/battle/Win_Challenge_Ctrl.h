#pragma once

#include "core/window/Win_Ctrl.h"

/// The arena: the points ranking, today's fights and win streak, and the way into a fight.
class Win_Challenge_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addInfo(MC& view);
    void addStreak(MC& view);
    void addStartButton(MC& view);

    Layer info_MC{*this};
};
