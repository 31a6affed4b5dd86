#pragma once

#include "platform/display/Transform.h"

/// Where the layout lies on an output of some size: scaled to fit, and centred.
struct Viewport {
    explicit Viewport(Size pixels);

    Rect output;
    /// From the layout's coordinates to the output's pixels.
    Transform toPixels;
    /// The part of the layout and its overhang that shows.
    Rect view;
};
