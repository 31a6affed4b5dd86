#pragma once

#include "core/window/Screen.h"

/// The holder of the new-player guide. It draws nothing: opening it starts the chain of the tutorial stage.
class Game_Newhand_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
};
