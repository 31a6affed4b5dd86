/*
 * Thins a draw list from the top down, so that a picture is known as a cover before what lies
 * beneath it is tested. The test cuts one cover at a time out of a rectangle and hands the remains
 * to the covers left. Survivors keep their order.
 */
#include "platform/display/Occlusion.h"

namespace {

/// Only backgrounds and their tiles are worth testing against.
constexpr double kMinCoverArea = 200 * 200;
constexpr std::size_t kMaxCovers = 16;
constexpr double kSliver = 1e-6;

bool isCover(const DrawCommand& command) {
    if (!command.picture || !command.picture->opaque || command.alpha < 1 || !command.transform.isUpright())
        return false;
    const Rect area = command.transform.apply(command.area);
    return area.width * area.height >= kMinCoverArea;
}

}  // namespace

bool isCovered(const Rect& area, std::span<const Rect> covers) {
    // Also ends the recursion for strips of no size, and drops a command with nothing visible even
    // when there are no covers.
    if (area.width < kSliver || area.height < kSliver) return true;
    if (covers.empty()) return false;
    const auto others = covers.subspan(1);
    const Rect hidden = area.intersected(covers.front());
    if (hidden.isEmpty()) return isCovered(area, others);
    // Area 100 by 100 under a cover of its left 60 leaves three empty strips and a right one, 40
    // wide, for the other covers.
    const Rect around[] = {
        {area.x, area.y, area.width, hidden.y - area.y},
        {area.x, hidden.bottom(), area.width, area.bottom() - hidden.bottom()},
        {area.x, hidden.y, hidden.x - area.x, hidden.height},
        {hidden.right(), hidden.y, area.right() - hidden.right(), hidden.height},
    };
    return std::ranges::all_of(around, [others](const Rect& rest) { return isCovered(rest, others); });
}

void dropCovered(DrawList& list) {
    std::vector<Rect> covers;
    auto kept = list.rbegin();
    for (auto command = list.rbegin(); command != list.rend(); ++command) {
        const Rect area = command->visibleArea();
        if (isCovered(area, covers)) continue;
        if (isCover(*command) && covers.size() < kMaxCovers) covers.push_back(area);
        if (kept != command) *kept = std::move(*command);
        ++kept;
    }
    // Survivors were packed towards the back, so the leftovers are all in front of `kept.base()`.
    list.erase(list.begin(), kept.base());
}
