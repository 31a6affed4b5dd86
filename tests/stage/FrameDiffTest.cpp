#include <algorithm>

#include <gmock/gmock.h>

#include "platform/display/FrameDiff.h"

using testing::UnorderedElementsAreArray;

namespace {

DrawCommand fill(Colour colour, double x, double y = 0) {
    return {.fill = colour, .area = {x, y, 10, 10}, .clip = kFullScreen};
}

std::vector<Rect> changes(const DrawList& before, const DrawList& after) {
    FrameChanges found;
    addChanges(before, after, found);
    EXPECT_THAT(found.texts, testing::IsEmpty());
    return found.shapes.take();
}

TEST(FrameDiffTest, ChangesAreTheOldAndNewPlacesOfWhatDiffers) {
    const DrawCommand a = fill(1, 0), b = fill(2, 100), c = fill(3, 200), moved = fill(2, 100, 300);
    const struct {
        DrawList before, after;
        std::vector<Rect> changed;
    } cases[] = {
        {{a, b, c}, {a, b, c}, {}},
        {{a, b, c}, {a, moved, c}, {b.area, moved.area}},
        {{a, b, c}, {a, c}, {b.area}},
        {{a, c}, {a, b, c}, {b.area}},
        {{a, b, c}, {c, a, b}, {c.area, c.area}},
        {{a, fill(9, 0), c}, {a, fill(8, 0), c}, {a.area, a.area}},
        {{}, {a}, {a.area}},
        {{a, fill(1, 0, 900)}, {a}, {}},
    };
    for (const auto& [before, after, changed] : cases) {
        EXPECT_THAT(changes(before, after), UnorderedElementsAreArray(changed))
            << before.size() << " to " << after.size();
    }
}

TEST(FrameDiffTest, ManyChangesCountAllThatLiesBetweenTheCommonEnds) {
    DrawList before{fill(1, 0)}, after{fill(1, 0)};
    for (int i = 0; i < 200; ++i) {
        before.push_back(fill(2, 0, 20 + i));
        after.push_back(fill(3, 0, 20 + i));
    }
    const std::vector<Rect> changed = changes(before, after);
    Rect all;
    for (const Rect& area : changed) {
        all = all.united(area);
    }
    EXPECT_LE(changed.size(), Damage::kMostAreas);
    EXPECT_EQ(all, (Rect{0, 20, 10, 209}));
}

TEST(FrameDiffTest, BeyondWhatTheWalkFollowsEveryOldAndNewPlaceCounts) {
    DrawList shown, moved, reversed;
    for (int i = 0; i < 200; ++i) {
        shown.push_back(fill(2, 3 * i, 20));
        moved.push_back(fill(3, 3 * i, 400));
    }
    reversed.assign(shown.rbegin(), shown.rend());
    // Reordered, every command has its equal, so that only the walk can tell how far apart they are.
    for (const DrawList& after : {moved, reversed}) {
        const std::vector<Rect> changed = changes(shown, after);
        for (const DrawList& frame : {shown, after}) {
            for (const DrawCommand& command : frame) {
                EXPECT_TRUE(
                    std::ranges::any_of(changed, [&](const Rect& area) { return area.holds(command.area); }))
                    << command.area.x << ", " << command.area.y;
            }
        }
    }
}

TEST(FrameDiffTest, AFewChangesAmongManyAreFoundOneByOne) {
    DrawList before, after;
    std::vector<Rect> changed;
    for (int i = 0; i < 200; ++i) {
        before.push_back(fill(1, 20 * (i % 40), 20 * (i / 40)));
        after.push_back(before.back());
        // Minus zero equals zero, so these have not changed.
        after.back().transform.b = -0.0;
        if (i % 40 != 7) continue;
        after.back().fill = 2;
        changed.push_back(before.back().area);
        changed.push_back(before.back().area);
    }
    EXPECT_THAT(changes(before, after), UnorderedElementsAreArray(changed));
}

DrawCommand label(double y) {
    return {.text = std::make_shared<TextBlock>(), .area = {0, y, 10, 10}, .clip = kFullScreen};
}

TEST(FrameDiffTest, TextsAreKeptWholeForTheirOutline) {
    const DrawCommand shown = label(0);
    FrameChanges found;
    addChanges({}, {shown, fill(1, 20), label(900)}, found);
    EXPECT_THAT(found.texts, testing::ElementsAre(shown)) << "all but what is off the screen";
    EXPECT_THAT(found.shapes.parts(), testing::ElementsAre(fill(1, 20).area));
}

TEST(FrameDiffTest, TextsBeyondTheFirstFewCountByTheirBox) {
    FrameChanges found;
    for (int frame = 0; frame < 100; ++frame) {
        addChanges({label(frame)}, {label(frame + 1)}, found);
    }
    EXPECT_EQ(found.texts.size(), FrameChanges::kMostTexts);
    Rect all;
    for (const Rect& area : found.textBoxes.parts()) {
        all = all.united(area);
    }
    // Each frame adds the old and the new place, and the last is at 100 and 10 high.
    constexpr double kFirstBox = FrameChanges::kMostTexts / 2;
    EXPECT_EQ(all, (Rect{0, kFirstBox, 10, 110 - kFirstBox}));
}

}  // namespace
