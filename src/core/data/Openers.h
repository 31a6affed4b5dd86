#pragma once

#include "core/Main.h"
#include "core/net/Request.h"

/// Draws a window that has just opened from what the root stores, or asks for its data when `isStored` is
/// false.
template <typename Window>
void showOrFetch(Main& rt, const WindowSlot<Window>& window, bool isStored, const Request& fetch) {
    if (isStored) return window.update();
    FuncSetData::getData(rt, fetch);
}
