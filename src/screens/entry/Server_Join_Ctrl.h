#pragma once

#include "core/window/Screen.h"

/// Shows the zone that the player is about to enter, over the start screen.
class Server_Join_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;

private:
    void addZone(const std::string& serverName, int serverFlag);
    void addButtons(int serverFlag);

    void returnToLogin();
    void chooseZone();
};
