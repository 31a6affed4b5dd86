#include "platform/sdl/Viewport.h"

#include <cmath>

// Sides below one pixel count as one, so `scale`, a divisor below, stays above zero.
Viewport::Viewport(Size pixels) : output{0, 0, std::max(pixels.width, 1.0), std::max(pixels.height, 1.0)} {
    const double scale = std::min(output.width / kLayout.width, output.height / kLayout.height);
    const Point margin = output.centre() - kLayout.centre() * scale;
    toPixels = {.a = scale, .d = scale, .tx = std::round(margin.x), .ty = std::round(margin.y)};
    // The inverse of toPixels, applied to the whole output.
    view = Rect{-toPixels.tx / scale, -toPixels.ty / scale, output.width / scale, output.height / scale}
               .intersected(kFullScreen);
}
