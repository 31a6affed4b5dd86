#pragma once

#include "core/window/Win_Ctrl.h"

class ListedGuild;

/// The guilds that a player may apply to, and the way to cancel an application.
class Guild_Join_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateNav();
    void updateInfo();
    void addRow(MC& row, const ListedGuild& guild);
    void clearChoice();
    void apply();
    void cancel();

    Layer button{*this}, list{*this};
    std::int64_t guildId = 0;
    Ref<DisplayObject> mark;
};
