#pragma once

#include <optional>

#include "platform/sdl/Canvas.h"

/// The first pixel of the top left `width` by `height` at which the two differ, row by row.
std::optional<Point> firstDifference(const Canvas& one, const Canvas& other, int width, int height);
