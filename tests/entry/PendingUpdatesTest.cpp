/*
 * Checks how updates of windows are held back and released, with a screen that only counts its
 * updates. Marks made under a hold wait until the last hold ends or run() is called, and a window
 * marked twice is updated once.
 */
#include "core/window/PendingUpdates.h"
#include "support/Client.h"
#include "toolkit/Func.h"

namespace {

class Counted : public Screen {
public:
    using Screen::Screen;
    void update() override { ++updates; }
    int updates = 0;
};

class PendingUpdatesTest : public ClientTest {
protected:
    PendingUpdatesTest() { launch(); }

    Counted& open() { return rt().add(std::make_shared<Counted>(rt())); }

    PendingUpdates updates;
};

TEST_F(PendingUpdatesTest, AMarkedWindowIsUpdatedOnceWhenTheLastHoldEnds) {
    Counted& window = open();
    updates.hold();
    updates.hold();
    updates.mark(window);
    updates.mark(window);
    updates.release();
    EXPECT_EQ(window.updates, 0);
    updates.release();
    EXPECT_EQ(window.updates, 1);
    // A release without a hold must not unsettle the count, or the next mark would not run at
    // once.
    updates.release();
    updates.mark(window);
    EXPECT_EQ(window.updates, 2) << "with no hold, at once";
}

TEST_F(PendingUpdatesTest, RunningEarlyLeavesNothingForTheEndAndSkipsClosedWindows) {
    Counted &kept = open(), &closed = open();
    updates.hold();
    updates.mark(kept);
    updates.mark(closed);
    Func::rm(&closed);
    // Runs the marks while the hold still stands, so the release that follows has nothing left to
    // do.
    updates.run();
    EXPECT_EQ(kept.updates, 1);
    EXPECT_EQ(closed.updates, 0);
    updates.release();
    EXPECT_EQ(kept.updates, 1);
}

}  // namespace
