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

/// What drawing the pair as one would cost beyond drawing each once. Overlapping areas are always merged, so
/// that no pixel is drawn twice.
double waste(const Rect& one, const Rect& other) {
    if (!one.intersected(other).isEmpty()) return -std::numeric_limits<double>::infinity();
    return size(one.united(other)) - size(one) - size(other);
}

}  // namespace

void Damage::add(const Rect& area) {
    if (area.isEmpty()) return;
    if (areas.size() < kMostAreas) return areas.push_back(area);
    // Full: the area that grows least takes it in.
    Rect& taker = *std::ranges::min_element(
        areas, {}, [&](const Rect& each) { return size(each.united(area)) - size(each); });
    taker = taker.united(area);
}

void Damage::simplify(std::size_t most) {
    while (areas.size() > 1) {
        double least = std::numeric_limits<double>::infinity();
        std::pair<std::size_t, std::size_t> cheapest;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (const double cost = waste(areas[i], areas[j]); cost < least) {
                    least = cost;
                    cheapest = {i, j};
                }
            }
        }
        if (areas.size() <= most && least > kMergeSlack) return;
        areas[cheapest.first] = areas[cheapest.first].united(areas[cheapest.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
}
