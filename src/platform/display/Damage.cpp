#include "platform/display/Damage.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// Two areas that waste no more than this when merged are redrawn as one.
constexpr double kMergeSlack = 32 * 32;

double size(const Rect& area) {
    return area.isEmpty() ? 0 : area.width * area.height;
}

/// What drawing the pair as one would cost beyond drawing each by itself, where their overlap is drawn twice.
/// A sliver of overlap does not make a large union worth drawing.
double waste(const Rect& one, const Rect& other) {
    return size(one.united(other)) - size(one) - size(other);
}

struct Pair {
    double waste;
    std::size_t first, second;
};

Pair cheapestPair(const std::vector<Rect>& areas) {
    Pair cheapest{std::numeric_limits<double>::infinity(), 0, 0};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (const double cost = waste(areas[i], areas[j]); cost < cheapest.waste) cheapest = {cost, i, j};
        }
    }
    return cheapest;
}

}  // namespace

void Damage::add(const Rect& area) {
    if (area.isEmpty()) return;
    if (areas.size() < kMostAreas) return areas.push_back(area);
    // Full: the area that grows least takes it in. Most often one already holds it, and then nothing grows.
    if (std::ranges::any_of(areas, [&](const Rect& each) { return each.holds(area); })) return;
    Rect& taker = *std::ranges::min_element(
        areas, {}, [&](const Rect& each) { return size(each.united(area)) - size(each); });
    taker = taker.united(area);
}

void Damage::simplify(std::size_t most) {
    while (areas.size() > 1) {
        const auto [least, first, second] = cheapestPair(areas);
        if (areas.size() <= most && least > kMergeSlack) return;
        areas[first] = areas[first].united(areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}
