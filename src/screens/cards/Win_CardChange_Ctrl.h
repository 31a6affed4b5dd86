#pragma once

#include "core/window/Win_Ctrl.h"

/// Switches the improvement window to another card of the same kind, on the same tab.
class Win_CardChange_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;

    Layer grid{*this};
};
