#pragma once

#include "core/window/Win_Alert_Ctrl.h"
#include "screens/guild/GuildForm.h"

/// What an officer can do to a member, given the management password.
struct MemberAction {
    const char* key;
    int code;
    /// The question's pieces around the member's name.
    const char *opening, *closing;
};

/// Asks for the management password before the members tab acts on its selected member.
class Guild_Password_Ctrl : public Win_Alert_Ctrl {
public:
    using Win_Alert_Ctrl::Win_Alert_Ctrl;

    /// Opens the prompt afresh.
    static void ask(Main& rt, const MemberAction& action, const std::string& memberName);

private:
    void addClose() override;
    void addFrame() override;
    void addQuestion(const MemberAction& action, const std::string& memberName);
    void confirm(const MemberAction& action);

    GuildForm form;
};
