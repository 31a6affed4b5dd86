#pragma once

#include "screens/guild/Guild_Ctrl.h"

/// The guild's card and news, and where the player donates, leaves, renames or disbands.
class Guild_Info_Ctrl : public Guild_Ctrl {
public:
    using Guild_Ctrl::Guild_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateView();
    void updateInfo();
    void updateGold();
    void updateSelect();

    Layer card{*this}, news{*this}, donation{*this}, donationTiles{*this};
};
