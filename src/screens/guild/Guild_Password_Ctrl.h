#pragma once

#include <functional>

#include "core/window/Win_Alert_Ctrl.h"
#include "screens/guild/GuildForm.h"

/// Asks for the management password before an officer acts on a member.
class Guild_Password_Ctrl : public Win_Alert_Ctrl {
public:
    using Win_Alert_Ctrl::Win_Alert_Ctrl;

    /// What follows once the typed password passes the form's checks.
    using Next = std::function<void(const std::string& password)>;

    /// Opens the prompt afresh. Spans of `question` in braces are highlighted.
    static void ask(Main& rt, const std::string& question, Next next);

private:
    void addClose() override;
    void addFrame() override;
    void addQuestion(const std::string& question, Next next);
    void confirm(const Next& next);

    GuildForm form;
};
