#pragma once

#include "core/records/GuildLists.h"
#include "screens/guild/Guild_Ctrl.h"

struct MemberAction;

/// The guild's members. The master and the vice-masters also administer them here.
class Guild_List_Ctrl : public Guild_Ctrl {
public:
    using Guild_Ctrl::Guild_Ctrl;

    void update() override;

private:
    void addFrame() override;
    MC& updateBoard();
    void addAdministeredRow(MC& row, const GuildMember& member);
    void updateBtn();
    void select(const GuildMember& member, const Ref<DisplayObject>& rowMark);
    void prompt(const MemberAction& action);
    /// Sends the action of a confirmed prompt, for the selected member.
    void password(const MemberAction& action, const std::string& typed);
    void openApplications();

    Layer board{*this}, buttons{*this};
    GuildMember selected{Value()};
    Ref<DisplayObject> mark;
};
