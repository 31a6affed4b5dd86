/*
 * Plain value types for places and areas in the layout, all in doubles and compared exactly. A
 * rectangle is stored as its origin and extent, with `right` and `bottom` derived from them; the
 * operations on two rectangles return a new one and treat empty ones specially.
 */
#pragma once

#include <algorithm>

struct Point {
    double x = 0, y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point point, double factor) {
        return {point.x * factor, point.y * factor};
    }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN extent counts as empty too, like a zero or negative one.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    // The right and bottom edges are outside: {0, 0, 10, 10} contains (0, 0) but not (10, 10), so
    // neighbours do not share a point.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Whether every point of `inner` is in this one.
    constexpr bool holds(const Rect& inner) const {
        return inner.x >= x && inner.right() <= right() && inner.y >= y && inner.bottom() <= bottom();
    }

    // Rectangles that are apart give a negative extent: {0, 0, 10, 10} and {20, 0, 10, 10} give a
    // width of 10 - 20 = -10, which becomes the all-zero `Rect`.
    constexpr Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        const Rect common{left, top, std::min(right(), other.right()) - left,
                          std::min(bottom(), other.bottom()) - top};
        return common.isEmpty() ? Rect{} : common;
    }

    constexpr Rect united(const Rect& other) const {
        // An empty rectangle must not stretch the result towards its origin.
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

/// 24-bit RGB; higher bits are ignored.
using Colour = unsigned;

/// Everything is placed in this fixed layout, which the window scales to fit.
inline constexpr Rect kLayout{0, 0, 960, 640};
/// The layout with the backgrounds' overhang, which a window of another shape reveals.
inline constexpr Rect kFullScreen{-160, -64, 1280, 768};
