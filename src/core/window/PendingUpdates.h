#pragma once

#include <vector>

#include "core/window/WindowSlot.h"

/// Updates that wait for the end of the reply that is being applied, so that a window that several of its
/// keys concern is redrawn once, from all of them.
class PendingUpdates {
public:
    /// Has the window updated when the reply has been applied, or now when none is.
    template <typename Window>
    void mark(const WindowSlot<Window>& slot) {
        if (Screen* window = slot.screen()) mark(*window);
    }
    void mark(Screen& window);

    /// Until the matching `release`, marking only marks. Holds nest.
    void hold() { ++holds; }
    /// The last release runs what is marked.
    void release();
    /// Updates each marked window once, in the order of marking, for what must show them before the reply
    /// ends.
    void run();

private:
    std::vector<Ref<Screen>> marked;
    int holds = 0;
};
