#pragma once

#include "core/window/Win_Ctrl.h"

/// What each member of the player's guild has done in the flag war.
class Guild_Wlist_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;

    Layer table{*this};
};
