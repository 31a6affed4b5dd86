#pragma once

#include "core/window/Win_Ctrl.h"

class TextSc;

/// The fight at one building of the flag war: its boss, the guilds' ranking and the ways to join in.
class Guild_Winfo_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateBoss();
    void updateRanking();
    void updateButtons();
    void askForQuickBattle();
    void openMembers();
    void countDown();

    Layer boss{*this}, ranking{*this}, buttons{*this}, money{*this};
    Ref<TextSc> infoTime;
};
