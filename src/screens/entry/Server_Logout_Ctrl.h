#pragma once

#include "core/window/Screen.h"

/// What the back key opens: stay, go to the settings, or leave.
class Server_Logout_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;

private:
    void openSettings();
    void leave();
};
