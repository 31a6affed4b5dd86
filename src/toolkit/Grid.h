#pragma once

#include "platform/Geometry.h"

/// Cells in reading order, counted from 0.
struct Grid {
    int columns;
    Point pitch;

    constexpr Point place(int index) const { return {index % columns * pitch.x, index / columns * pitch.y}; }
    constexpr int rowsFor(int cells) const { return (cells + columns - 1) / columns; }
};
