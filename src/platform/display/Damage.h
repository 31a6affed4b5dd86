#pragma once

#include <utility>
#include <vector>

#include "platform/Geometry.h"

/// Where a picture has changed: a few rectangles that together cover every changed part.
class Damage {
public:
    /// Beyond this many, each new area is merged into the one that grows least.
    static constexpr std::size_t kMostAreas = 16;

    void add(const Rect& area);
    /// Merges the pairs that drawing as one costs little more than drawing apart, and then the cheapest pairs
    /// until at most `most` are left. Areas may overlap: what lies in two is drawn twice, the same both
    /// times.
    void simplify(std::size_t most);
    /// The areas so far, which are then forgotten.
    std::vector<Rect> take() { return std::exchange(areas, {}); }
    const std::vector<Rect>& parts() const { return areas; }

private:
    std::vector<Rect> areas;
};
