#pragma once

#include "toolkit/MC.h"

namespace Func {

enum class Axis { Horizontal, Vertical };

struct Scroll {
    /// The row pitch; the list comes to rest on a whole row.
    double step;
    /// The position with the last rows in view. Above `max`, it means that the list fits and does not move.
    double min;
    double max = 0;
    Axis axis = Axis::Vertical;
    /// Whether a short drag may also leave it at an end that is not a whole row away, for a list whose lowest
    /// position seldom is one: it would otherwise spring back from there.
    bool restsAtItsEnds = false;
};

/// How `rows` rows of height `step` scroll in a board that shows `visibleRows` of them.
Scroll scrollRows(int rows, int visibleRows, double step, Axis axis = Axis::Vertical);

/// Lets the player drag `list` inside its masked board. A press that moves it by more than 30 is a scroll,
/// and its release a click on nothing. `moved` runs each time the list has followed the pointer.
void drag(MC& list, Scroll scroll, std::function<void()> moved = {});

}  // namespace Func
