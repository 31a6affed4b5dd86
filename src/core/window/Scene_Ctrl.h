#pragma once

#include "core/window/Screen.h"

/// One of the home scenes. The scene host opens it, calls `update` once, and replaces it to redraw it.
class Scene_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() final { addFrame(); }

protected:
    /// Draws the background.
    virtual void addFrame() = 0;
};
