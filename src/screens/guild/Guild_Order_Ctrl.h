#pragma once

#include "core/window/Win_Ctrl.h"

/// The ranking of the guilds, with the player's own beneath it.
class Guild_Order_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;

    Layer table{*this};
};
