#pragma once

#include "core/window/Screen.h"

/// The root's field for one kind of window: empty unless that window is open. Only `->` needs the window's
/// class to be complete.
template <typename Window>
class WindowSlot {
public:
    explicit operator bool() const { return static_cast<bool>(window); }
    Window* operator->() const { return static_cast<Window*>(window.get()); }
    Screen* screen() const { return window.get(); }
    operator Caller() const { return window; }

    /// These do nothing while the window is closed.
    void update() const {
        if (window) window->update();
    }
    void updateMoney() const {
        if (window) window->updateMoney();
    }
    void show() const {
        if (window) window->setVisible(true);
    }

    void hold(Screen& opened) { window = opened; }

private:
    Ref<Screen> window;
};
