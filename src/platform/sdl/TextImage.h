#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/Image.h"

class SdlFonts;

/// The whole pixels that `text` may touch at `scale` pixels to the layout unit.
Rect textPixels(const TextBlock& text, double scale);
/// Draws the `part` of those pixels. Light text gets a thin dark outline, so that it reads on any picture.
Image textImage(const TextBlock& text, double scale, const Rect& part, SdlFonts& fonts);
