/*
 * Releases children, listeners and frame actions once on removal, and refuses new listeners from
 * then on.
 */
#include "toolkit/MC.h"

bool MC::addEventListener(EventType type, Listener listener) {
    return !spent && Clip::addEventListener(type, std::move(listener));
}

void MC::onRemoval() {
    if (spent) return;
    spent = true;
    removeChildren();
    removeEventListeners();
    removeFrameActions();
}
