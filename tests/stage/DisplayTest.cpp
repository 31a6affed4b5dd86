/*
 * Exercises the display tree and the toolkit on it: clicks, removal, timers, tweens, clips,
 * redrawing, dragged lists and toasts. Driver supplies the stage, the pointer and a clock that the
 * tests advance by milliseconds or frames, so positions can be checked at an exact frame.
 * Clickable boxes write their name into one list, which shows who got a click and in what order.
 * Removing an object must end all that it owns, and several cases advance the clock afterwards to
 * prove it.
 */
#include <gmock/gmock.h>

#include "platform/display/TextField.h"
#include "platform/display/Timer.h"
#include "support/Driver.h"
#include "toolkit/Colours.h"
#include "toolkit/DragList.h"
#include "toolkit/Func.h"
#include "toolkit/FuncTween.h"
#include "toolkit/LiveRows.h"
#include "toolkit/RootBase.h"
#include "toolkit/Toast.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Backdrop.h"

using testing::ElementsAre;

namespace {

class DisplayTest : public testing::Test, public Driver {
protected:
    // The blank gives the box an area to hit. As clicks travel outwards, a tap on a nested box
    // also notes the boxes around it.
    MC& addBox(Container& parent, const Rect& area, const std::string& name) {
        MC& box = parent.add(makeView());
        box.add(FuncRes::getBlank(area));
        Func::click(box, [this, name] { clicks.push_back(name); });
        return box;
    }

    std::vector<std::string> clicks;
};

TEST_F(DisplayTest, AClickBubblesOutwardsAndMasksLimitIt) {
    MC& window = addBox(stage(), {0, 0, 400, 400}, "window");
    MC& board = window.addGroup();
    board.setMask({0, 0, 50, 100});
    addBox(board, {0, 0, 100, 100}, "button");

    tapAt({20, 20});
    // Inside the button but beyond the mask, which is 50 wide, so only the window gets it. The
    // third tap lies outside both.
    tapAt({70, 20});
    tapAt({500, 20});
    EXPECT_THAT(clicks, ElementsAre("button", "window", "window"));
    EXPECT_EQ(audio.effects.size(), 3u);
}

TEST_F(DisplayTest, AHandlerMayCloseItsOwnWindowWhichIsThenFreed) {
    MC& window = addBox(stage(), {0, 0, 400, 400}, "window");
    const std::weak_ptr<DisplayObject> watched = window.shared_from_this();
    Func::click(addBox(window.addGroup(), {0, 0, 100, 100}, "button"), [&] {
        // The window is emptied at once and takes no more listeners, but its memory must last
        // until the click has been dealt with. The window's own click handler no longer runs.
        Func::rm(&window);
        EXPECT_TRUE(window.children().empty());
        EXPECT_FALSE(window.addEventListener(EventType::Click, {}));
    });

    tapAt({20, 20});
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTest, MovingToAnotherParentIsARemovalButRaisingIsNot) {
    MC& first = stage().add(makeView());
    MC& box = addBox(first, {0, 0, 100, 100}, "box");
    int notices = 0;
    // Adds one only when the box itself is the target, so notices about other objects do not
    // count.
    first.addEventListener(EventType::Removed, [&](const Event& event) { notices += &event.target == &box; });
    first.addGroup();

    // Adding to the same parent just raises the box above the group, from index 0 to 1, and leaves
    // its children in place. Moving it to the stage is a removal and empties it.
    first.add(box.shared_from_this());
    EXPECT_EQ(first.indexOf(box), 1);
    EXPECT_EQ(box.children().size(), 1u);
    stage().add(box.shared_from_this());
    EXPECT_TRUE(box.children().empty());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(first.children().size(), 1u);
}

TEST_F(DisplayTest, AControlRedrawnDuringThePressStillGetsItsClick) {
    MC& old = addBox(stage(), {0, 0, 100, 100}, "old");
    stage().pointerDown({20, 20});
    // A press that redraws its control must not lose the click: the box now at the same place gets
    // it on release.
    Func::rm(&old);
    addBox(stage(), {0, 0, 100, 100}, "new");
    stage().pointerUp({20, 20});
    EXPECT_THAT(clicks, ElementsAre("new"));
}

TEST_F(DisplayTest, TimersAndTweensEndWithTheirOwner) {
    MC& window = stage().add(makeView());
    int ticks = 0;
    Timer timer;
    timer.start(window, 100, [&] { ++ticks; });
    delayCall(window, 500, [] { FAIL(); });
    FuncTween::twfinish(FuncTween::twx(window.addGroup(), 0, 100, 12), [] { FAIL(); });

    wait(350);
    Func::rm(&window);
    wait(2000);
    // Ticks fall at 100, 200 and 300 ms. The 2000 ms after the removal add none, and neither the
    // delayed call nor the end of the tween may run.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(Runtime::current().idleTime(), std::nullopt);
}

TEST_F(DisplayTest, TweensEaseOutAndFinishOnceUnlessCompletedEarly) {
    MC& box = stage().add(makeView());
    int finished = 0;
    FuncTween::twfinish(FuncTween::twy(box, -100, -84, 6), [&] { ++finished; });
    EXPECT_EQ(box.y(), -100);
    waitFrames(3);
    // Half the time covers three quarters of the way: -100 + 0.75 * 16 = -88.
    EXPECT_DOUBLE_EQ(box.y(), -88);
    waitFrames(3);
    EXPECT_EQ(box.y(), -84);

    const auto fade = FuncTween::twa(box, 0, 1, 12);
    FuncTween::twfinish(fade, [&] { ++finished; });
    // Completing early jumps to the end value without running the finish action, so the count
    // stays at one. A null tween in the list is allowed.
    FuncTween::twc({fade, nullptr});
    waitFrames(20);
    EXPECT_EQ(box.alpha(), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(DisplayTest, AClipFollowsItsKeysAndRunsItsLastFrameAction) {
    const Timeline::Layer slot{.slot = "card", .keys = {{.frame = 0}, {.frame = 4, .position = {40, 0}}}};
    MC& clip =
        stage().add(FuncRes::getClip(std::make_shared<Timeline>(Timeline{.frames = 5, .layers = {slot}})));
    int ends = 0;
    Func::addFuncAtLastFrame(clip, [&] { ++ends; });
    waitFrames(1);
    // One of the four frames between the keys has passed, which is a quarter of 40.
    EXPECT_EQ(clip.slot("card")->x(), 10);
    EXPECT_EQ(clip.slot("left"), nullptr);
    waitFrames(8);
    // Nine frames have now passed in a clip of five, so its last frame, index 4, has been reached
    // twice.
    EXPECT_EQ(ends, 2);

    Func::stop(clip);
    waitFrames(23);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_EQ(ends, 2);
}

TEST_F(DisplayTest, AMissingClipEndsOnTheNextFrame) {
    MC& clip = stage().add(FuncGame::playActionById("action.unknown"));
    bool ended = false;
    // Code that waits for the end of an animation would be stuck if a missing clip never ended.
    Func::addFuncAtLastFrame(clip, [&] { ended = true; });
    waitFrames(1);
    EXPECT_TRUE(ended);
    EXPECT_THAT(log.missingSymbols(), ElementsAre("action:action.unknown ex:no such symbol"));
}

TEST_F(DisplayTest, NothingIsRedrawnForWhatCannotBeSeen) {
    stage().add(FuncRes::getResMCById("load.loading"), {100, 100});
    stage().refresh(kLayout);
    waitFrames(2);
    EXPECT_TRUE(stage().refresh(kLayout));

    // The background hides the first animation and the second stands far outside. After the one
    // redraw for the new objects, neither may cause another.
    stage().add(FuncGame::getBackGroupById("loginbg"));
    stage().add(FuncRes::getResMCById("load.loading"), {2000, 100});
    EXPECT_TRUE(stage().refresh(kLayout));
    EXPECT_EQ(stage().lastFrame().size(), 6u);
    waitFrames(2);
    EXPECT_FALSE(stage().refresh(kLayout));

    stage().add(FuncGame::getBackdrop());
    // The backdrop covers everything, so what lies below it is left out of the frame.
    EXPECT_EQ(stage().frame(kLayout).size(), 1u);
}

TEST_F(DisplayTest, AListRestsOnWholeRowsOrAtAnEndAndAScrollIsNoClick) {
    struct Case {
        double start, move, rest;
        bool clicks;
        /// Whether the list may also rest at its lowest end, which is not a whole row away: it takes the
        /// nearer of the end and a row, and a tie goes up.
        bool restsAtItsEnds = false;
    };
    const Case cases[] = {
        {-40, -60, -126, false},      {-160, 60, -84, false},      {-120, 20, -84, true},
        {0, -30, -42, true},          {0, -31, -42, false},        {-42, 300, 0, false},
        {-126, -300, -200, false},    {-200, 0, -200, true},       {-180, -5, -168, true},
        {-184, -1, -200, true, true}, {-184, 0, -168, true, true},
    };
    for (const auto& [start, move, rest, isClick, restsAtItsEnds] : cases) {
        SCOPED_TRACE(testing::Message() << start << " moved by " << move);
        clicks.clear();
        MC& window = addBox(stage(), kLayout, "window");
        MC& list = window.addGroup({0, start});
        addBox(list, {0, 0, 200, 900}, "row");
        Func::drag(list, {.step = 42, .min = -200, .restsAtItsEnds = restsAtItsEnds});

        drag({50, 320}, {60, 320 + move});
        EXPECT_EQ(list.position(), (Point{0, rest}));
        // A click counts twice because it reaches the row and then the window.
        EXPECT_EQ(clicks.size(), isClick ? 2u : 0u);
        Func::rm(&window);
    }
}

TEST_F(DisplayTest, AListRemovedInMidDragIsLeftAlone) {
    MC& list = addBox(stage(), kLayout, "row");
    Func::drag(list, {.step = 100, .min = -500, .axis = Func::Axis::Horizontal});
    stage().pointerDown({300, 50});
    stage().pointerMove({200, 90});
    // Only the 100 sideways count; the 40 downwards are ignored on a horizontal list.
    EXPECT_EQ(list.position(), (Point{-100, 0}));
    Func::rm(&list);
    settle();
    stage().pointerUp({100, 50});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(DisplayTest, AListBuildsTheRowsInViewAndReachesItsLastOne) {
    constexpr int kRows = 1'000'000;
    constexpr double kPitch = 40;
    std::vector<int> built;
    Func::addDragList(stage(), {0, 100, 400, 5 * kPitch}, kRows, kPitch, [&](MC& row, int index) {
        built.push_back(index);
        row.add(FuncText::getTextField({0, 0, 400, kPitch}, "row " + std::to_string(index), kWhite, 20));
    });
    // Five rows show, and one beyond them waits for the glide.
    EXPECT_THAT(texts(), ElementsAre("row 0", "row 1", "row 2", "row 3", "row 4"));
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3, 4, 5));

    // The drag of 150 is 3.75 rows, and the list glides on to the fourth. The way back ends at -10
    // and glides on to 0.
    drag({200, 290}, {200, 140});
    EXPECT_THAT(texts(), ElementsAre("row 4", "row 5", "row 6", "row 7", "row 8"));
    drag({200, 140}, {200, 290});
    EXPECT_THAT(texts(), ElementsAre("row 0", "row 1", "row 2", "row 3", "row 4"));

    // An absurdly long list keeps its first rows, and the last of them comes to rest at the bottom.
    built.clear();
    drag({200, 290}, {200, -1e9});
    EXPECT_THAT(texts(), ElementsAre("row 9995", "row 9996", "row 9997", "row 9998", "row 9999"));
    // Jumping to the far end must build just the rows that show there, not the thousands passed on
    // the way.
    EXPECT_LT(built.size(), 10u);
    EXPECT_THAT(log.containing("1000000 rows"), testing::SizeIs(1));
}

TEST_F(DisplayTest, AListBuildsTheRowPartlyInViewAndNoneBeyondWhatAGlideBringsIn) {
    constexpr double kPitch = 40;
    std::vector<int> built;
    // Five and a half rows show.
    LiveRows& rows = Func::addDragList(stage(), {0, 100, 400, 220}, 1000, kPitch,
                                       [&](MC&, int index) { built.push_back(index); });
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3, 4, 5, 6)) << "row 6 shows once the list rests a row on";

    // Halfway through row 1, rows 1 to 6 show, and a glide to the next row brings in row 7.
    built.clear();
    stage().pointerDown({200, 290});
    stage().pointerMove({200, 230});
    EXPECT_THAT(built, ElementsAre(7));
    // Rows 1 to 7 remain; row 0 has left the view and is let go.
    EXPECT_EQ(rows.children().size(), 7u);
    stage().pointerUp({200, 230});
}

TEST_F(DisplayTest, ANewToastCutsTheOldOneShortAndLastsItsOwnTime) {
    RootBase& rt = stage().add(std::make_shared<RootBase>());
    FuncConfirm::stateTweenMc(rt, "一");
    waitFrames(30);
    FuncConfirm::stateTweenMc(rt, "二");
    waitFrames(24);
    // The first toast was 30 frames old when the second came. Its own end would have fallen inside
    // the second one's time and must not cut that short: the second lasts 24 + 23 + 1 = 48 frames
    // from its own start.
    EXPECT_THAT(texts(), ElementsAre("二"));
    EXPECT_EQ(placeOf("load.tipMC"), (Point{142, 0}));
    waitFrames(23);
    EXPECT_TRUE(rt.loadTip);
    waitFrames(1);
    EXPECT_FALSE(rt.loadTip);
}

TEST_F(DisplayTest, TheToastBannerHoldsTwoLinesOfLargeTypeAndStartsOutOfSight) {
    RootBase& rt = stage().add(std::make_shared<RootBase>());
    FuncConfirm::stateTweenMc(rt, "小主，今日的请安次数已经用完了，请明日再来吧！");
    const DisplayObject& banner = *rt.loadTip->children().front();
    // The bottom edge at or above zero means that the whole banner starts above the stage.
    EXPECT_LE(banner.stageBounds().bottom(), 0);

    waitFrames(24);
    const TextField& text = *labels().front();
    EXPECT_EQ(text.styledText().front().size, 36);
    // More than 60 is too tall for one line at size 36, so the text has wrapped, and the last
    // check makes sure that it still fits in the banner.
    EXPECT_GT(text.textHeight(), 60);
    const Rect area = banner.stageBounds(), box = text.stageBounds();
    EXPECT_TRUE(area.contains(box.origin()) && area.contains({box.right(), box.bottom()}));
}

}  // namespace
