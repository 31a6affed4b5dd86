#pragma once

#include "core/window/Screen.h"

class Player;

/// The info bar: the player, stamina, gold and silver in the top row, and the tip icons below it.
class Main_Info_Ctrl : public Screen {
public:
    using Screen::Screen;

    void update() override;
    void updateInfo();
    void updateTip();

private:
    void addPlayer(MC& row, const Player& player);
    void addStamina(MC& row, const Player& player);
    void claimFreeMeal();

    void addMail(MC& tips);
    void addHint(MC& tips);
    void addKeepGift(MC& tips);
    void addIcon(MC& tips, Point place, const char* picture, bool isNew, void (*open)(Main&));

    Layer tip_MC{*this}, info_MC{*this};
};
