/*
 * Declares the tab that lists messages and keeps hold of the current input field, from which post
 * takes its text.
 */
#pragma once

#include "platform/io/Value.h"
#include "screens/guild/Guild_Ctrl.h"
#include "toolkit/text/FuncInput.h"

/// The guild's message board.
class Guild_Msg_Ctrl : public Guild_Ctrl {
public:
    using Guild_Ctrl::Guild_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addLine(MC& row, const Value& entry) const;
    void post();

    Layer board{*this};
    Ref<InputSc> input;
};
