/*
 * Plays a demo session over the loopback wire, with no scripted replies, through two campaign
 * gates and one fight in each of four other modes. Fights run to their result at their own pace
 * instead of being skipped. At the end the log must hold no missing symbols and no problems.
 */
#include "battle/BattleTest.h"

using testing::IsEmpty;

namespace {

class BattleJourney : public BattleTest {
protected:
    void watchToResult() {
        ASSERT_TRUE(rt().win_Fight_Ctrl) << toast();
        waitUntil(
            [this] {
                // The polled condition also taps speech boxes away, since they can come up at any
                // point of the playback.
                if (rt().win_Fight_Ctrl && shows("bg.speakbg")) tap("bg.speakbg");
                return static_cast<bool>(rt().win_Result_Ctrl);
            },
            600000);
    }

    void fightIn(const char* mode, std::initializer_list<const char*> taps) {
        SCOPED_TRACE(mode);
        tap(mode);
        for (const char* target : taps)
            tap(target);
        watchToResult();
        tapBeside();
        tap("返回");
    }
};

TEST_F(BattleJourney, TwoGatesAndAFightOfEachOtherMode) {
    signInAsDemo(Wire::Loopback);
    tap("menu.menubtn1");
    tap("副本");
    tap("icon.iconsword");
    tap("挑战本回");
    watchToResult();
    sent();
    tap("btn.btnfightnext");
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=90004");
    EXPECT_TRUE(shows("第 9 幕  第 4 回"));
    watchToResult();
    tapBeside();
    EXPECT_FALSE(shows("icon.iconlock"));
    tap("返回");

    fightIn("除妖", {"马上除妖"});
    fightIn("擂台", {"开始打擂"});
    fightIn("功名", {"icon.iconswordc"});
    fightIn("抢夺", {"外出打劫", "btn.rob05"});
    EXPECT_THAT(log.missingSymbols(), IsEmpty());
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
