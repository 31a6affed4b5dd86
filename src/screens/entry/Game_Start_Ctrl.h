#pragma once

#include "core/window/Screen.h"

/// The title animation after the account login. It ends in the version check.
class Game_Start_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;

private:
    void playTitle();
};
