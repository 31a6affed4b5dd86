/*
 * Checks that redrawing just the changed areas gives the same picture as redrawing everything.
 * Each scene is brought up through its tour stop and then played frame by frame; one canvas gets
 * the partial redraws, the other a whole draw of the same frame, and the two must match in every
 * pixel. Five scenes on two renderers make ten tests.
 */
#include "support/PixelDifference.h"
#include "toolkit/Toast.h"
#include "tour/Tour.h"

namespace {

/// An odd size, so that the layout's edges fall between pixels.
constexpr int kWidth = 1111, kHeight = 741;
constexpr int kFrames = 24;

/// A tour stop, and what moves there from frame to frame.
struct Moving {
    std::string name;
    /// Empty for the home screen.
    std::string stop;
    // Has to advance the client by a frame itself, as the test's loop doesn't.
    void (*play)(Client& client, int frame);
};

void animate(Client& client, int) {
    client.waitFrames(1);
}

void dragList(Client& client, int frame) {
    constexpr Point kGrip{480, 400};
    if (frame == 0) client.stage().pointerDown(kGrip);
    // Frame 0 presses without moving; by the last frame, 23, the pointer is 7 * 23 = 161 above the
    // grip, at y 239.
    client.stage().pointerMove(kGrip - Point{0, 7.0 * frame});
    client.waitFrames(1);
}

void slideToastIn(Client& client, int frame) {
    if (frame == 0) FuncConfirm::stateTweenMc(client.rt(), "领取成功");
    client.waitFrames(1);
}

void closeWindow(Client& client, int frame) {
    // The window stays up for frames 0 and 1, so the partial redraw at frame 2 has to uncover what
    // lay behind it.
    if (frame == 2) client.rt().removeWinHealth();
    client.waitFrames(1);
}

const Moving kScenes[] = {
    {"home", "", animate},
    {"fight", "Win_Fight_Ctrl", animate},
    {"draggedList", "Win_CardList_Ctrl", dragList},
    {"toast", "", slideToastIn},
    {"closingWindow", "Win_Health_Ctrl", closeWindow},
};

// The changed area as a share of the layout. Overlapping areas are added up as they are, so the
// result can exceed 1.
double screens(const FrameChanges& changes) {
    std::vector<Rect> areas = changes.shapes.parts();
    std::ranges::copy(changes.textBoxes.parts(), std::back_inserter(areas));
    for (const DrawCommand& text : changes.texts) {
        areas.push_back(text.visibleArea());
    }
    double pixels = 0;
    for (const Rect& area : areas) {
        pixels += area.width * area.height;
    }
    return pixels / (kLayout.width * kLayout.height);
}

using Drawing = Canvas::Drawing;

/// Rasterisers differ, so each renderer's partial redraws are held to its own whole ones.
class RedrawTest : public ClientTest, public testing::WithParamInterface<std::tuple<Moving, Drawing>> {
protected:
    void walk(const std::string& stopName) {
        // The same two steps that `TourStop::walk` takes before a visit from home.
        if (stopName.empty()) {
            useStandin();
            return signInAsDemo();
        }
        const auto& stops = Tour::stops();
        const auto stop = std::ranges::find(stops, stopName, &TourStop::name);
        ASSERT_NE(stop, stops.end()) << stopName;
        stop->walk(*this);
    }
};

TEST_P(RedrawTest, RedrawingWhatChangedShowsWhatRedrawingAllDoes) {
    const auto& [scene, drawing] = GetParam();
    walk(scene.stop);
    Canvas kept(fonts(), kWidth, kHeight, drawing), whole(fonts(), kWidth, kHeight, drawing);
    stage().refresh(kept.view());
    // Changes up to here are dropped, because the whole draw below already covers them. It gives
    // the partial redraws a complete picture to start from.
    stage().takeChanges();
    kept.draw(stage().lastFrame());
    double mostChanged = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        scene.play(*this, frame);
        stage().refresh(kept.view());
        const FrameChanges changes = stage().takeChanges();
        mostChanged = std::max(mostChanged, screens(changes));
        // `kept` is never drawn whole again, so a spot that one partial redraw misses stays wrong
        // until something else covers it.
        kept.draw(stage().lastFrame(), changes);
        whole.draw(stage().lastFrame());
        const auto difference = firstDifference(kept, whole, kWidth, kHeight);
        ASSERT_FALSE(difference) << "frame " << frame << " differs at " << difference->x << ", "
                                 << difference->y;
    }
    // A scene in which nothing moved would pass the comparison without testing anything.
    EXPECT_GT(mostChanged, 0);
    if (scene.name == "home") {
        // Redrawing everything would also match, so this holds the idle home screen to less than a
        // fifth of the layout per frame.
        EXPECT_LT(mostChanged, 0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Redraw, RedrawTest,
                         testing::Combine(testing::ValuesIn(kScenes),
                                          testing::Values(Drawing::software, Drawing::accelerated)),
                         [](const auto& row) {
                             const bool onGpu = std::get<Drawing>(row.param) == Drawing::accelerated;
                             return "stage_" + std::get<Moving>(row.param).name + (onGpu ? "_onGpu" : "");
                         });

}  // namespace
