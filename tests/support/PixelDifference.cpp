/*
 * Compares two canvases pixel by pixel up to the first mismatch; `nullopt` means the area is the
 * same.
 */
#include "support/PixelDifference.h"

std::optional<Point> firstDifference(const Canvas& one, const Canvas& other, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) return Point{1.0 * x, 1.0 * y};
        }
    }
    return std::nullopt;
}
