/*
 * Builds, applies, inverts and chains affine transforms in the plane, where (a, b) and (c, d) are
 * what a unit step along x and along y turns into.
 */
#include "platform/display/Transform.h"

#include <cmath>
#include <numbers>

Transform Transform::placing(Point position, double scaleX, double scaleY, double rotation, Point pivot) {
    Transform result{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double radians = rotation * std::numbers::pi / 180;
        const double cosine = std::cos(radians), sine = std::sin(radians);
        result = {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY};
    }
    // The translation is still zero here, so `apply` tells where scaling and turning alone take
    // the pivot.
    const Point shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    // The centre maps to the box's centre, and the absolute values add up the extents: 4 by 2
    // turned by 90 degrees becomes 2 by 4.
    const Point centre = apply(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Point Transform::unapply(Point point) const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return {NAN, NAN};
    const double x = point.x - tx, y = point.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}
