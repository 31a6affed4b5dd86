#pragma once

#include <vector>

#include "core/net/Query.h"
#include "core/window/Win_Alert_Ctrl.h"
#include "screens/guild/GuildForm.h"

/// The guild's questions and input dialogs. Each sends its own action, and stays until a reply accepts it.
class Guild_Alert_Ctrl : public Win_Alert_Ctrl {
public:
    using Win_Alert_Ctrl::Win_Alert_Ctrl;

    enum class Type { Rename = 1, Disband, Leave, Donate, MasterPassword = 6, VicePassword };

    /// Opens the dialog afresh. Only a donation has `gold`.
    static void ask(Main& rt, Type type, int gold = 0);
    /// Opens the dialog without a way back that a reply's management prompt calls for, if it does.
    static void askForManagementData(Main& rt, const Value& prompt);

private:
    using Inputs = std::initializer_list<std::pair<GuildForm::Field, const char*>>;

    /// Whether there is a return button depends on the type.
    void addClose() override {}
    void addFrame() override;

    void addContent(Type type, int gold);
    void addRename();
    void addOver();
    void addExit();
    void addGold(int gold);
    void addSetMasterPassword();
    void addSetAdminPassword();

    void addMessage(const std::string& message, Inputs inputs = {});
    void addConfirm(std::vector<GuildForm::Check> checks, int code, std::function<Query()> query);

    GuildForm form;
    bool isForced = false;
};
