/*
 * Plays the campaign screens against scripted replies: the hub, the map of acts and gates, single
 * fights, sweeps and the automatic repeat. A test opens the map with a position and star digits,
 * taps its way on, and compares the requests sent with the ones expected. Calling sent also clears
 * what was collected, so a bare call drops requests that do not matter to the next check. Gate
 * numbers in requests join act and gate, as in 10004 for act 1, gate 4.
 */
#include "battle/BattleTest.h"

namespace {

// A win with three stars; `e` and `p` appear on the result as "+40" and "+2".
const std::string kWon = R"("point": {"n": "3", "e": "40", "s": "0", "p": "2", "cs": [], "ts": []})";
// A message without a fight record, so no fight starts from it.
const std::string kRefusal = R"({"key": "b1", "stat": "不行"})";

class CampaignTest : public BattleTest {
protected:
    void fight(const std::string& gate, const std::string& replyKeys = kWon) {
        tap(gate);
        tap("挑战本回");
        sent();
        skipToResult("b1", replyKeys);
    }
};

TEST_F(CampaignTest, TheHubGatesItsModesByLevel) {
    signIn(R"({"cub": {"l": "8"}, "cul": {"b": [1, "6", "8", "10", "12"]}, "cph": {"t6": "1", "t8": "0"}})");
    // Counted before the hub opens, as the same symbols can stand elsewhere on the screen.
    const int badgesElsewhere = count("N"), marksElsewhere = count("icon.iconnewMC");
    tap("menu.menubtn1");
    EXPECT_TRUE(canTap("副本") && canTap("除妖") && canTap("擂台"));
    // At level 8 the thresholds 10 and 12 are still ahead, which makes two shadows. The threshold
    // equal to the level counts as reached.
    EXPECT_EQ(count("action.shadownpcMC"), 2);
    EXPECT_EQ(count("N"), badgesElsewhere + 1);
    EXPECT_EQ(count("icon.iconnewMC"), marksElsewhere + 1);
}

TEST_F(CampaignTest, TheMapShowsEachGatesStateAndSwitchesActs) {
    // Two gates of act 2 are done, so the third carries the sword and the last two the locks.
    openMap("2,2", "3333332000");
    EXPECT_EQ(count("icon.iconlock"), 2);
    EXPECT_EQ(count("icon.iconsword"), 1);
    EXPECT_EQ(count("icon.iconallstar1"), 1);
    EXPECT_EQ(count("icon.iconallstar2"), 1);
    const double swordsY = placeOf("icon.iconswords").y;

    tap("第 1 幕");
    EXPECT_EQ(count("icon.iconlock") + count("icon.iconsword"), 0);
    EXPECT_EQ(placeOf("icon.iconswords").y, swordsY + 70);
    tap("初入宫门");
    EXPECT_TRUE(shows("守　卫：教习嬷嬷") && shows("教习嬷嬷碎片") && shows("绿宝石碎片"));
    tap("返回");
    tap("返回");
    tap("副本");
    EXPECT_EQ(sent(), "");
    // Act 1 was chosen before closing, yet the map reopens on act 2, whose guard this is, and does
    // so without a new request.
    EXPECT_TRUE(shows("梅妃"));
}

TEST_F(CampaignTest, AGuardEquipmentOfZeroIsNoDrop) {
    openHub();
    tap("副本");
    sent();
    std::string task = progress("2,2", "3333332000");
    // Adds the key to act 1, the first match; 6 is the length of the text replaced. The zero comes
    // as a text, which is not empty and could pass for an item.
    task.replace(task.find(R"("b": 1)"), 6, R"("b": 1, "e": "0")");
    reply("{" + task + "}");
    tap("第 1 幕");
    tap("初入宫门");
    EXPECT_TRUE(shows("教习嬷嬷碎片"));
    EXPECT_FALSE(showsText("装备卡牌"));
}

TEST_F(CampaignTest, AMapWithoutDescriptionsAsksForThemOnce) {
    openHub();
    rt().oTaskdes = {};
    tap("副本");
    // The act is the largest 32-bit int, so adding one to it would overflow. The stars cover act 1
    // alone, and the act before the current one must still show as complete.
    reply("{" + progress("2147483647,9", "00000") + "}");
    EXPECT_EQ(sent(), "task taskdes");
    reply(R"({"stat": "稍后再试"})");
    tap("第 2147483646 幕");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(showsText("本幕全三星通关"));
}

TEST_F(CampaignTest, ADifficultyChangesOnlyWithItsReply) {
    openMap("1,1", "30000");
    tap("难度一");
    EXPECT_TRUE(shows("30级解锁") && shows("50级解锁"));
    // The second match is the entry in the opened list. Choosing the difficulty already in force
    // sends nothing.
    tap("难度一", 1);
    EXPECT_EQ(sent(), "");
    tap("难度一");
    tap("难度二");
    EXPECT_EQ(sent(), "task&a=2");
    reply(R"({"stat": "不行"})");
    outwaitToast();
    EXPECT_FALSE(shows("难度二"));

    fight("第 1 回");
    tap("btn.btnagain");
    // `a=1` shows that the refused change left the first difficulty in force.
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10001");
}

TEST_F(CampaignTest, SweepsNeedThreeStarsAndEnoughStamina) {
    // Five fights at 6 points cost 30, so 29 is one short for the full sweep. Gate 2 has two stars
    // and offers no sweep at all.
    openMap("1,2", "32000", R"({"p": "29/60", "t": "300"})");
    tap("第 2 回");
    EXPECT_FALSE(shows("扫荡五次"));
    tap("返回");
    tap("第 1 回");
    tap("扫荡五次");
    EXPECT_EQ(sent(), "");
    tap("确认");
    EXPECT_EQ(sent(), "power");
    reply("{}");
    tap("返回");

    // Switched on by hand to show that a sweep's result ignores it.
    rt().currentAttackAutoId = 1;
    tap("体力耗光");
    EXPECT_EQ(sent(), "action&key=b5&a=1&c=10001&e=2");
    reply(R"({"key": "b5", "cub": {"l": 30, "p": "23/60", "t": 300}, )" + kWon + "}");
    EXPECT_TRUE(shows("经验：+40　绿头牌：+2　") && shows("23/60"));
    EXPECT_FALSE(shows("btn.btnagain"));
    wait(5000);
    EXPECT_EQ(sent(), "") << "the auto switch must not fire after a sweep";
    tapBeside();
    EXPECT_TRUE(canTap("挑战本回"));
}

TEST_F(CampaignTest, AFightAfterARefusedSweepKeepsItsButtons) {
    openMap("1,1", "30000");
    tap("第 1 回");
    tap("扫荡五次");
    reply(R"({"key": "b5", "stat": "不行"})");
    tap("挑战本回");
    // Both requests come out together because nothing has been collected since the map opened.
    EXPECT_EQ(sent(), "action&key=b5&a=1&c=10001&e=1 action&key=b1&a=1&c=10001");
    skipToResult("b1", kWon);
    // A sweep's result has no repeat button. These two must be there, so the refused sweep has
    // left nothing behind.
    EXPECT_TRUE(canTap("btn.btnagain") && canTap("btn.btnfightnext"));
}

TEST_F(CampaignTest, TheNextGateIsEnteredOnlyWhenItsFightIsGranted) {
    openMap("1,3", "33300");
    fight("第 4 回");
    tap("btn.btnfightnext");
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10005");
    reply(kRefusal);
    tap("btn.btnfightnext");
    // An empty reply grants nothing either: the repeat below still names gate 4.
    reply("{}");
    sent();
    tap("btn.btnagain");
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10004");
    skipToResult("b1", kWon);

    tap("btn.btnfightnext");
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10005");
    reply(R"({"key": "b1", )" + record() + "," + kWon + "}");
    EXPECT_TRUE(shows("第 1 幕  初入宫门"));
    waitFor("btn.btnagain");
    tap("btn.btnagain");
    // Once the fight is granted, the repeat follows to gate 5.
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10005");
}

TEST_F(CampaignTest, TheNextActNeedsAllStarsAndJoinsTheList) {
    openMap("1,4", "33330");
    // The last gate has two stars here, so the act is finished but not full, and there is no way
    // on to act 2.
    fight("初入宫门", kWon + "," + progress("1,5", "3333200000"));
    EXPECT_FALSE(shows("btn.btnfightnext"));

    tap("btn.btnagain");
    // The repeat brings the missing star. The next act is then offered, and its first gate is
    // 20001.
    skipToResult("b1", kWon + R"(, "ctm": {"tp": "2"},)" + progress("2,0", "3333300000"));
    sent();
    tap("btn.btnfightnext");
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=20001");
    reply(kRefusal);
    outwaitToast();
    tapBeside();
    // The refused fight does not undo the progress: act 2 is in the list and open.
    EXPECT_TRUE(canTap("第 2 幕") && shows("梅妃"));
}

TEST_F(CampaignTest, StaminaEqualToTheCostIsEnoughAndOnePointLessIsNot) {
    openMap("1,3", "33300", R"({"p": "6/60", "t": "300"})");
    const auto tryWith = [this](int stamina, const char* button, const std::string& request) {
        // Set directly, so that the two sides of the cost can be tried on one screen. With 5 the
        // purchase question is dismissed and the same button is left for the try with 6.
        rt().currentMainInfoHealthNow = stamina;
        tap(button);
        if (stamina < 6) {
            EXPECT_EQ(sent(), "") << button;
            EXPECT_TRUE(shows("您的体力不足，是否购买体力？")) << button;
            return tap("返回");
        }
        EXPECT_EQ(sent(), request) << button;
        skipToResult("b1", kWon);
    };
    tap("第 4 回");
    tryWith(5, "挑战本回", "");
    tryWith(6, "挑战本回", "action&key=b1&a=1&c=10004");
    tryWith(5, "btn.btnagain", "");
    tryWith(6, "btn.btnagain", "action&key=b1&a=1&c=10004");
    tryWith(5, "btn.btnfightnext", "");
    tryWith(6, "btn.btnfightnext", "action&key=b1&a=1&c=10005");

    rt().currentMainInfoHealthNow = 6;
    tap("btn.btnagain");
    sent();
    rt().currentAttackAutoId = 1;
    // The order matters. With 6 the automatic repeat sends a new fight, and the second pass
    // answers that very request before it runs short with 5.
    for (const int stamina : {6, 5}) {
        rt().currentMainInfoHealthNow = stamina;
        skipToResult("b1", kWon);
        waitFor("fight.fight_victory3");
        wait(2100);
        EXPECT_EQ(sent(), stamina == 6 ? "action&key=b1&a=1&c=10005" : "") << stamina;
        EXPECT_EQ(shows("您的体力不足，是否购买体力？"), stamina == 5) << stamina;
    }
}

TEST_F(CampaignTest, AutoRepeatsEvenADefeatUntilTheStaminaIsShort) {
    openMap("1,0", "00000");
    tap("第 1 回");
    tap("挑战本回");
    reply(R"({"key": "b1", "point": {"n": "0"}, )" + record() + "}");
    waitFor("btn.btnauto");
    tap("btn.btnauto");
    EXPECT_TRUE(shows("btn.btnautoing"));
    sent();
    waitFor("fight.fight_failed");
    // Long enough for the automatic repeat to fire after the result appears.
    wait(2100);
    EXPECT_EQ(sent(), "action&key=b1&a=1&c=10001");

    // The reply leaves 5 points, one below the cost, so the purchase question takes the place of
    // another fight.
    skipToResult("b1", R"("point": {"n": "0"}, "cub": {"l": 30, "p": "5/60", "t": 300})");
    waitFor("您的体力不足，是否购买体力？");
    EXPECT_EQ(sent(), "");
    tap("返回");
    tap("btn.btngotoimprove");
    EXPECT_EQ(sent(), "boostpa");
    // Leaving for the improvement screen also switches the repeat off.
    EXPECT_EQ(rt().currentAttackAutoId, 0);
}

TEST_F(CampaignTest, ALongRewardStripIsDraggedWithoutClosingTheResult) {
    const std::string cakes = R"({"i": 10003, "m": 1, "n": "桂花糕"},)";
    openMap("1,0", "00000");
    fight("第 1 回",
          R"("point": {"n": 5, "cs": [{"t": 1, "i": 104003, "n": "梅妃", "a": "1,1,1,1"}], "ts": [)" + cakes +
              cakes + R"({"i": 10004, "m": 2, "n": "人参汤"}]})");
    waitFrames(10);
    // An outcome above three stars looks like a victory and counts as a defeat.
    EXPECT_TRUE(shows("fight.fight_victory3") && shows("btn.btngotoimprove") && heard("fightfailed"));
    EXPECT_FALSE(shows("梅妃"));
    // Pulling the strip 330 to the left brings the card at its end into view and leaves one of the
    // two cakes.
    drag({600, 470}, {270, 470});
    EXPECT_TRUE(shows("梅妃"));
    EXPECT_EQ(count("桂花糕"), 1);
    // This tap lands on the strip, where it must not close the result as a tap beside it does.
    tapAt({480, 470});
    EXPECT_TRUE(rt().win_Result_Ctrl);
}

}  // namespace
