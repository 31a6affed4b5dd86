#pragma once

#include "core/window/Win_Ctrl.h"

class GuildMember;

/// Where the officers approve or reject those who want to join.
class Guild_Apply_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addRow(MC& row, const GuildMember& applicant);
    void decide(const char* actionKey, std::int64_t applicantId);

    Layer list{*this};
};
