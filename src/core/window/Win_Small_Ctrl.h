#pragma once

#include "core/window/Screen.h"

/// A small pop-up, whose return button closes all pop-ups.
class Win_Small_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() final;

protected:
    virtual void addBg();
    virtual void addClose();
    /// Draws the window's fixed parts.
    virtual void addFrame() = 0;

    void addReturnButton(Point place);
};
