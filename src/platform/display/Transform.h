#pragma once

#include "platform/Geometry.h"

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns (degrees, clockwise) about `pivot`, then puts the pivot at `position`.
    static Transform placing(Point position, double scaleX, double scaleY, double rotation, Point pivot);

    bool isUpright() const { return b == 0 && c == 0; }
    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The point that maps to `point`; not a number when the transform flattens everything.
    Point unapply(Point point) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    bool operator==(const Transform&) const = default;
};
