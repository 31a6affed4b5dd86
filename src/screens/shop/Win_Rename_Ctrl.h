/*
 * Declares the rename dialog, which keeps its input field for reading on confirm.
 */
#pragma once

#include "core/window/Win_Small_Ctrl.h"
#include "toolkit/text/FuncInput.h"

/// Asks for the player's new name.
class Win_Rename_Ctrl : public Win_Small_Ctrl {
public:
    using Win_Small_Ctrl::Win_Small_Ctrl;

    void update() override;

private:
    // Adds nothing: addFrame() places a return button.
    void addClose() override {}
    void addFrame() override;
    void confirm();

    Layer info_MC{*this};
    Ref<InputSc> nameField;
};
