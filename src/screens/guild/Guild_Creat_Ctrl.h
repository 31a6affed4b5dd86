#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/guild/GuildForm.h"

/// The form with which a player founds a guild.
class Guild_Creat_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void create();

    Layer sheet{*this};
    GuildForm form;
};
