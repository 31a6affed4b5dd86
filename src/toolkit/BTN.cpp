/*
 * Shows the picture that matches the pointer's state, and on removal sets the spent flag that
 * makes later attempts to add a listener return false.
 */
#include "toolkit/BTN.h"

bool BTN::addEventListener(EventType type, Listener listener) {
    return !spent && Bitmap::addEventListener(type, std::move(listener));
}

void BTN::showPointer(PointerState state) {
    switch (state) {
        case PointerState::Away: return setPicture(faces.up);
        case PointerState::Over: return setPicture(faces.over);
        case PointerState::Down: return setPicture(faces.down);
    }
}

void BTN::onRemoval() {
    spent = true;
    removeEventListeners();
}
