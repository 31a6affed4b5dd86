#pragma once

#include "core/window/Scene_Ctrl.h"

/// The guild's courtyard: the ways into the player's guild, or the ways to get one.
class Scene_Guild_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateGuild(MC& yard);
    void updateTemp(MC& yard);
    void addRanking(MC& yard, Point place);
    void openCreation();
    void openGuildList();

    Layer figures{*this};
};
