/*
 * Checks how the server's ct values become clocks, ready marks and taps on the palace buildings.
 * enter() signs in, opens the palace and answers its request; the tests then let time pass with
 * wait() and read the screen, the pending count or rt().oPalace. Replies are given by hand, so a
 * building changes only through a reply or the running clock.
 */
#include "core/records/Pending.h"
#include "support/Client.h"

namespace {

constexpr const char *kWorship = "scene.scenebuild401", *kRest = "scene.scenebuild402",
                     *kAlchemy = "scene.scenebuild403", *kHunting = "scene.scenebuild404",
                     *kFishing = "scene.scenebuild405", *kGreeting = "scene.scenebuild406";
// Ready means something different per value: ct1 is a flag, ct2 counts up to 300, and ct3 to ct5
// count down to 0. Strings and plain numbers are both accepted.
constexpr const char* kAllReady =
    R"({"palace": {"ct1": "1", "ct2": "300", "ct3": "0", "ct4": 0, "ct5": "0"}})";

class PalaceTest : public ClientTest {
protected:
    void enter(std::string_view palace, std::string_view home = "{}") {
        signIn(home);
        tap("menu.menubtn5");
        EXPECT_EQ(sent(), "palace");
        reply(palace);
    }
    // Reads the record, not the screen, so it also works while another scene is showing.
    int readyCount() const { return Pending{rt().oCph}.count(Pending::Palace).toInt(); }
};

TEST_F(PalaceTest, AReadyBuildingIsTendedAtOnce) {
    enter(kAllReady);
    EXPECT_EQ(count("1"), 5);
    EXPECT_TRUE(shows("可参拜"));
    for (const auto& [building, key] :
         {std::pair{kWorship, "k1"}, {kRest, "k2"}, {kAlchemy, "k3"}, {kHunting, "k5"}, {kFishing, "k6"}}) {
        tap(building);
        EXPECT_EQ(sent(), std::string("action&key=") + key);
        EXPECT_FALSE(rt().win_Palace_Ctrl);
        // The same all-ready reply puts the building back, so the loop never runs into a clock.
        reply(kAllReady);
    }
}

TEST_F(PalaceTest, AWorkshopIsMarkedNewAtItsUnlockLevelOnly) {
    // The player is at level 30; worship and rest have no lock, whatever their entries say.
    enter(kAllReady, R"({"cul": {"e": [30, 30, 30, 29, 30]}})");
    // The entries of e follow the order worship, rest, alchemy, hunting, fishing. Hunting opened
    // at 29, a level ago, so only the two workshops at exactly 30 are marked.
    for (const auto& [building, isMarked] : {std::pair{kWorship, false},
                                             {kRest, false},
                                             {kAlchemy, true},
                                             {kHunting, false},
                                             {kFishing, true},
                                             {kGreeting, false}}) {
        // A mark belongs to the building whose parent it shares, so parents are compared instead
        // of positions.
        const DisplayObject* view = find(building)->parent();
        const std::vector<DisplayObject*> marks = findAll("icon.iconnewMC");
        EXPECT_EQ(
            std::ranges::any_of(marks, [view](const DisplayObject* mark) { return mark->parent() == view; }),
            isMarked)
            << building;
    }
}

TEST_F(PalaceTest, LockedAndSwitchedOffBuildingsTakeNoTapsAndAnnounceNothing) {
    enter(R"({"palace": {"ct1": "-1", "ct2": "90000", "ct3": "1", "ct4": "-1"}})",
          R"({"cul": {"e": [1, 1, 31, 1, 1]}})");
    // Long enough for ct3 to run from 1 to 0, yet alchemy stays out of the count because it opens
    // at level 31.
    wait(3 * kOneSecond);
    EXPECT_EQ(colourOf("31级解锁"), 0xFFFF00U);
    // The 90000 seconds of ct2 are 25 hours; the clock shows no more than 24.
    EXPECT_TRUE(shows("24:00:00"));
    EXPECT_EQ(count("bg.palacecaption"), 3);
    EXPECT_EQ(readyCount(), 0);
    for (const char* building : {kWorship, kAlchemy, kHunting, kFishing})
        EXPECT_FALSE(canTap(building)) << building;
}

TEST_F(PalaceTest, TheClocksCountOnInOtherScenesUntilTheLogout) {
    enter(R"({"palace": {"ct1": "0", "ct2": "299", "ct3": "3", "ct4": "100", "ct5": "-1"}})");
    wait(kOneSecond);
    EXPECT_TRUE(shows("00:05:00") && shows("00:00:02") && shows("今日已参拜"));
    EXPECT_EQ(readyCount(), 1);
    EXPECT_TRUE(shows("N"));

    tap("menu.menubtn3");
    wait(5 * kOneSecond);
    // After six seconds rest stands at 300 and alchemy at 0, which makes two. Hunting went from
    // 100 to 94, while -1 is no time and does not move.
    EXPECT_EQ(readyCount(), 2);
    EXPECT_EQ(rt().oPalace["ct4"], 94);
    EXPECT_EQ(rt().oPalace["ct5"], -1);

    tap("menu.menubtn5");
    reply(R"({"er": 1})");
    EXPECT_FALSE(rt().timerPalace.isRunning());
}

TEST_F(PalaceTest, TheWindowsButtonWakesWithItsClockAndItsReplyClosesIt) {
    enter(R"({"palace": {"ct2": "290", "ct4": "12"}})");
    tap(kRest);
    // The second figure grows with the rest: 290 / 5 = 58 now, and 300 / 5 = 60 when the button
    // wakes.
    EXPECT_TRUE(shows("00:04:50") && shows("58"));
    wait(9 * kOneSecond);
    EXPECT_FALSE(canTap("休息"));
    wait(kOneSecond);
    EXPECT_TRUE(canTap("休息") && shows("60"));
    tap("返回");
    EXPECT_FALSE(rt().timerWinPalace.isRunning());

    tap(kHunting);
    EXPECT_FALSE(canTap("狩猎"));
    wait(2 * kOneSecond);
    tap("狩猎");
    EXPECT_EQ(sent(), "action&key=k5");
    // A reply with only a stat leaves the window open for another try; the one that brings palace
    // data closes it.
    reply(R"({"key": "k5", "stat": "时辰未到"})");
    tap("狩猎");
    reply(R"({"key": "k5", "palace": {"ct4": "3600"}})");
    EXPECT_FALSE(rt().win_Palace_Ctrl);
    EXPECT_TRUE(shows("01:00:00"));
}

TEST_F(PalaceTest, ARedrawnCountdownStillTakesOneSecondASecond) {
    enter(R"({"palace": {"ct2": "290", "ct4": "12"}})");
    // If each redraw added a countdown of its own, one second would take more than 1 from the 12.
    rt().main_Scene_Ctrl.update();
    rt().main_Scene_Ctrl.update();
    wait(kOneSecond);
    EXPECT_TRUE(shows("00:00:11"));

    tap(kRest);
    rt().win_Palace_Ctrl.update();
    rt().win_Palace_Ctrl.update();
    wait(kOneSecond);
    EXPECT_TRUE(shows("00:04:52"));
}

TEST_F(PalaceTest, TheRulesNameTheServersAmounts) {
    // The pairs are positional: cv1 gives gold, then silver, though the text prints silver first;
    // cv5 gives the seconds between two catches, then the cost.
    enter(R"({"palace": {"ct1": "0", "cv1": "10,5000", "ct5": "9", "cv5": "600,200"}})");
    tap(kWorship);
    EXPECT_TRUE(showsText("每次获得\n　　5000 银币\n　　10 金币\n\nVIP2"));
    EXPECT_FALSE(canTap("参拜"));
    tap("返回");
    tap(kFishing);
    EXPECT_TRUE(showsText("每600秒可以垂钓一次，每次消耗200银币，"));
}

TEST_F(PalaceTest, TheGreetingHallAsksOnlyOnce) {
    enter(kAllReady);
    tap(kGreeting);
    EXPECT_EQ(sent(), "signin");
    reply(R"({"signin": {"m": "5", "d": "0", "ts": []}})");
    tap("返回");
    tap(kGreeting);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("5月请安奖励：小主，您本月已请安0次。"));
}

}  // namespace
