/*
 * Collects windows to redraw while a hold lasts and updates each marked one when the last hold
 * ends.
 */
#include "core/window/PendingUpdates.h"

#include <algorithm>
#include <utility>

void PendingUpdates::mark(Screen& window) {
    if (holds == 0) return window.update();
    const bool isMarked =
        std::ranges::any_of(marked, [&](const Ref<Screen>& each) { return each.get() == &window; });
    if (!isMarked) marked.emplace_back(window);
}

void PendingUpdates::release() {
    if (holds > 0 && --holds == 0) run();
}

void PendingUpdates::run() {
    // An update may mark others.
    while (!marked.empty()) {
        // The list is emptied first, so windows marked during these updates wait for the next
        // round.
        for (const Ref<Screen>& window : std::exchange(marked, {})) {
            if (window) window->update();
        }
    }
}
