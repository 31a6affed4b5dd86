#pragma once

#include "core/window/Screen.h"

/// A full-screen window: the backdrop, and a return button that shows the caller again and calls `rm`. The
/// caller stays hidden while it is open.
class Win_Ctrl : public Screen {
public:
    using Screen::Screen;

    static constexpr Point kReturnPlace{20, 555};

    void open() final;

protected:
    virtual void addBg();
    virtual void addButton();
    /// Draws the window's fixed parts.
    virtual void addFrame() = 0;
};

using Win_New_Ctrl = Win_Ctrl;
