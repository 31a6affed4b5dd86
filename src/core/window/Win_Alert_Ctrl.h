#pragma once

#include "core/window/Win_Small_Ctrl.h"

/// A small pop-up on the alert frame.
class Win_Alert_Ctrl : public Win_Small_Ctrl {
public:
    using Win_Small_Ctrl::Win_Small_Ctrl;

protected:
    static constexpr Point kReturnPlace{310, 420};

    void addBg() override;
    void addClose() override { addReturnButton(kReturnPlace); }
};
