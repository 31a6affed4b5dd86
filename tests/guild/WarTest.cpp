/*
 * Drives a guild member through the boss campaign and the fight over flagged buildings, with the
 * clock moved by hand. The helpers open a window by answering its request with a small reply, and
 * the tests then check what its countdown, buttons and next requests become. Timers kept in rt()
 * outlast a single drawing, so several tests redraw a window, cover it or leave it and then look
 * at the time or at whether the timer still runs.
 */
#include "guild/GuildTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class WarTest : public GuildTest {
protected:
    void SetUp() override { enterAs(kMember); }

    // The three bosses cover the states of the fight button: 11 is untouched, 12 has been fought
    // once and costs 20 gold to revive, and 13 is finished at 100. The 99.5 of boss 12 must not be
    // rounded up to finished.
    void openCampaign(int secondsToOpening, const std::string& fights = "1/9") {
        exchange(
            "征讨", "gbinfo",
            R"({"gbinfo": {"t": )" + std::to_string(secondsToOpening) + R"(, "m": ")" + fights + R"(", "ts": [
                     {"i": 11, "c": 101007, "n": "夜行客", "r": "5", "m": "0/5"},
                     {"i": 12, "c": 109003, "n": "狐妖", "r": "99.5", "m": "1/5", "g": 20},
                     {"i": 13, "c": 109004, "n": "妖王", "r": "100", "m": "0/5"}]}})");
    }

    void openMap(const std::string& map) { exchange("抢夺", "gwboss", R"({"gwboss": )" + map + "}"); }

    // An f of 4 puts the building in its open phase, whose label is the way into the fight window.
    void openBuilding(const std::string& fight) {
        openMap(R"({"ts": [{"i": "10004", "f": "4"}]})");
        exchange("现在可参战", "gwinfo&a=10004", R"({"gwinfo": )" + fight + "}");
    }
};

TEST_F(WarTest, TheCampaignOpensWhenItsCountdownEnds) {
    openCampaign(2);
    EXPECT_EQ(count("征战"), 1);
    wait(1000);
    EXPECT_TRUE(shows("00:00:01"));
    // Four seconds have now passed on a countdown of two, so the display must stop at zero and not
    // go negative.
    wait(3000);
    EXPECT_TRUE(shows("00:00:00"));
    tap("征战", -1);
    // No boss was tapped, so the first in the list is the default choice.
    EXPECT_EQ(sent(), "action&key=j18&a=11");
    EXPECT_EQ(rt().currentFightType, FightKind::GuildBoss);
    EXPECT_EQ(rt().currentAttackGateName, "夜行客");
}

TEST_F(WarTest, AFinishedBossAndAFullDayCoverTheFightButton) {
    openCampaign(0);
    tap("妖王");
    EXPECT_FALSE(canTap("征战", -1));
    tap("狐妖");
    EXPECT_TRUE(shows("消耗20金币，可立即复活并继续征战。"));
    exchange("复活征战", "action&key=j18&a=12", R"({"key": "j18"})");
    tap("返回");

    openCampaign(0, "9/9");
    EXPECT_TRUE(shows("今日还可免费征战1次。"));
    tap("狐妖");
    // The button is still drawn but takes no tap, which is why shows and canTap are checked apart.
    EXPECT_TRUE(shows("复活征战") && !canTap("复活征战"));
}

TEST_F(WarTest, TheBossJustFoughtStaysSelectedAndInView) {
    std::string bosses;
    // All five bosses share the id 11, so an id alone can't tell which one was fought.
    for (const char* name : {"甲妖", "乙妖", "丙妖", "丁妖", "戊妖"})
        bosses += std::string(bosses.empty() ? "" : ",") + R"({"i": 11, "c": 101007, "n": ")" + name +
                  R"(", "m": "0/5"})";
    const std::string campaign = R"("gbinfo": {"t": 0, "m": "1/9", "ts": [)" + bosses + "]}";
    exchange("征讨", "gbinfo", "{" + campaign + "}");
    drag({160, 440}, {160, 120});
    tap("戊妖");
    tap("征战", -1);
    // The battle reply brings a new campaign list too, and the choice must survive being drawn
    // from it.
    reply(R"({"key": "j18", "pbattle": {"us": []}, )" + campaign + "}");
    sitOutFight();
    // Once in the list and once as the chosen boss; being tappable without another drag shows that
    // the list kept its position.
    EXPECT_EQ(count("戊妖"), 2);
    EXPECT_TRUE(canTap("戊妖"));
}

TEST_F(WarTest, ARedrawnCountdownStillTakesOneSecondASecond) {
    openCampaign(5);
    // If each drawing started a further countdown, three would run and one second would take 5
    // down to 2.
    rt().guild_Fight_Ctrl.update();
    rt().guild_Fight_Ctrl.update();
    wait(1000);
    EXPECT_TRUE(shows("00:00:04"));

    tap("返回");
    openMap(R"({"ts": [{"i": 10002, "f": 3, "t": "5"}]})");
    rt().main_Scene_Ctrl.update();
    rt().main_Scene_Ctrl.update();
    wait(1000);
    EXPECT_TRUE(shows("00:00:04"));
}

TEST_F(WarTest, TheCountdownRunsOnBehindTheDamageRanking) {
    openCampaign(2);
    // The lists follow the order of the bosses. There are two for three bosses, so 妖王 shows the
    // heading without names.
    exchange("排名", "gbsort", R"({"gbsort": [{"bs": [{"n": "甲"}]}, {"bs": [{"n": "乙"}]}]})");
    wait(3000);
    EXPECT_TRUE(shows("甲"));
    tap("妖王");
    EXPECT_TRUE(shows("伤害值") && !shows("甲"));
    tap("狐妖");
    EXPECT_TRUE(shows("乙"));
    tap("返回", -1);
    EXPECT_TRUE(canTap("复活征战"));
    // Switching bosses and going back use what was already fetched.
    EXPECT_EQ(sent(), "");
    rt().cleanMC();
    EXPECT_FALSE(rt().timerWinGuildFight.isRunning());
}

TEST_F(WarTest, TheTimerMovesTheFlaggedBuildingThroughItsPhases) {
    // The map's own t drives the phases: 3602 after two seconds is still fighting time, and at
    // 3600, after four, the result can be viewed. The building's "2" is its separate wait before
    // the fight.
    openMap(R"({"t": 3604, "ts": [{"i": 10001, "f": 7}, {"i": 10002, "f": 3, "t": "2"}]})");
    wait(1000);
    EXPECT_TRUE(shows("00:00:01"));
    EXPECT_FALSE(canTap("00:00:01") || canTap("--"));
    wait(1000);
    EXPECT_TRUE(canTap("现在可参战"));
    wait(2000);
    EXPECT_TRUE(canTap("查看结果"));

    rt().oGwboss.set("t", 1);
    rt().main_Scene_Ctrl.update();
    wait(1000);
    exchange("请领取奖励", "action&key=n3&a=10002",
             R"({"key": "n3", "gwboss": {"t": 0, "ts": [{"i": 10002, "f": 4}]}})");
    // With t at 0 the clock has nothing left to count, so the phase must hold.
    wait(2000);
    EXPECT_TRUE(shows("现在可参战"));
    tap("menu.menubtn6");
    EXPECT_FALSE(rt().timerSceneGuildBoss.isRunning());
}

TEST_F(WarTest, PlantingAsksFirstAndUnknownBuildingsAreLeftOut) {
    // Seven entries give five bars and two logged problems: an id without a known building is
    // skipped and the rest are still drawn.
    openMap(R"({"ts": [{"i": 10007, "f": 2}, {"i": 10003, "f": 2}, {"i": 10001}, {"i": 10002}, {"i": 10004},
                       {"i": 10005}, {"i": 10006, "f": 2}]})");
    EXPECT_EQ(count("bg.barguildboss"), 5);
    EXPECT_THAT(log.problems, SizeIs(2));
    tap("请宗主插旗");
    tap("返回");
    tap("请宗主插旗");
    EXPECT_TRUE(shows("您确认要在绿头牌上插旗吗？"));
    // Redrawing the map under the open question must not lose which building the question was
    // about.
    rt().main_Scene_Ctrl.update();
    exchange("确认", "action&key=n1&a=10003",
             R"({"key": "n1", "gwboss": {"ts": [{"i": 10003, "f": 3, "t": 65}]}})");
    EXPECT_TRUE(shows("00:01:05"));
}

TEST_F(WarTest, AVeteranRevivesOrFightsQuicklyUntilTheTimeIsUp) {
    // The boss name is the sixth field of c, and an m of 1 turns the first fight into a revival.
    openBuilding(R"({"c": "101005,1,1,6,1,霍将军", "m": "1", "t": 2, "g": "20"})");
    exchange("复活再战", "action&key=n2&a=10004", R"({"key": "n2"})");
    EXPECT_EQ(rt().currentAttackGateName, "霍将军");
    EXPECT_EQ(rt().currentFightType, FightKind::FlagWar);
    tap("速战");
    EXPECT_TRUE(shows("您确认要消耗200金币速战速决吗？"));
    // The quick fight is the same action with c=1 added.
    exchange("确认", "action&key=n2&a=10004&c=1", R"({"key": "n2"})");
    wait(2000);
    EXPECT_TRUE(shows("00:00:00") && canTap("查看"));
    EXPECT_FALSE(shows("速战") || shows("复活再战"));
    tap("返回");
    EXPECT_TRUE(canTap("现在可参战"));
}

TEST_F(WarTest, SparseDataIsDrawnAndAKickClosesBothWindows) {
    // Here c stops after two fields and m is absent, which gives the first-time button and no
    // quick fight.
    openBuilding(R"({"c": "101005,1", "t": 60})");
    EXPECT_TRUE(canTap("马上参战"));
    EXPECT_FALSE(showsText("速战"));
    EXPECT_THAT(log.missingSymbols(), IsEmpty());
    exchange("查看", "gwlist", R"({"gwlist": {"ts": [{"c": "3"}, {"c": 2}, {}]}})");
    EXPECT_TRUE(shows("宗　主") && shows("副宗主") && shows("属　员"));
    tap("返回");

    // An er in the reply to the list must take down the fight window beneath it as well, along
    // with both timers.
    exchange("查看", "gwlist", R"({"er": 1})");
    EXPECT_FALSE(rt().guild_Winfo_Ctrl || rt().guild_Wlist_Ctrl);
    EXPECT_FALSE(rt().timerGuildBoss.isRunning() || rt().timerSceneGuildBoss.isRunning());
}

}  // namespace
