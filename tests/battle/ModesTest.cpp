/*
 * Covers the windows and modes around the campaign: awards, level-ups, stamina, the world boss,
 * the arena, the ladder and plunder. Most tests sign in, open a mode with openMode, which checks
 * the request and delivers a prepared answer, and then look at what is shown and what can be
 * tapped. Several feed the same value as a number and as a text, because replies can hold both
 * forms. Boundary values come in neighbouring pairs, such as 49 and 50 gold.
 */
#include "battle/BattleTest.h"
#include "core/net/Request.h"

namespace {

class ModesTest : public BattleTest {
protected:
    void openMode(const char* label, const char* request, const std::string& answer) {
        tap(label);
        EXPECT_EQ(sent(), request);
        reply(answer);
    }

    void award(const std::string& keys) {
        // The action is just a carrier: it gives the reply a request to answer, so any keys can be
        // delivered. The request stays in the list until the next call to sent.
        FuncSetData::sendAction(rt(), Query::key("g5"), 1);
        reply("{" + keys + "}");
    }

    void openStamina(const std::string& home) {
        signIn(home);
        openMode("bg.infohealth", "power", kOffers + "}");
    }

    // The outer object is left open so that a test can add more keys before it closes the brace.
    const std::string kOffers =
        R"({"power": {"n1": "0", "n2": "4", "n3": 5, "v": "0", "ts": [{"i": "9", "g": "50"}]})";
};

TEST_F(ModesTest, TheAwardCountsUpAndClosesOnAnyTap) {
    signIn(R"({"ctb": {"ts": [{"c": 102001, "l": 9}, {"c": 104003, "l": "30"}, {"c": 102007, "l": 30}]}})");
    // The silver is far beyond a 32-bit int but below 2^53, so even a double holds it exactly.
    award(
        R"("pgain": {"e": "66", "g": 0, "s": 9000000000000000, "cs": [{"t": 1, "i": 104003, "n": "梅妃"}]})");
    EXPECT_TRUE(shows("char.char104003"));
    wait(32 * 3);
    // Partway through the count; a second later it must stand at exactly 66.
    EXPECT_TRUE(shows("+64"));
    wait(1000);
    EXPECT_TRUE(shows("+66") && shows("+9000000000000000"));
    EXPECT_EQ(count("0"), 2);
    tap("梅妃");
    EXPECT_FALSE(rt().win_Award_Ctrl);
}

TEST_F(ModesTest, AnAwardOfThousandsBuildsTheTilesInViewAndDragsToItsLast) {
    signIn();
    std::string items;
    for (int number = 1; number <= 5000; ++number)
        items +=
            (number > 1 ? R"(, {"n": "第)" : R"({"n": "第)") + std::to_string(number) + R"(件", "m": 1})";
    // Taken before the award, so the difference counts just the objects the award adds.
    const int objects = DisplayObject::liveCount();
    award(R"("pgain": {"e": 1, "ts": [)" + items + "]}");
    EXPECT_TRUE(shows("第1件") && shows("第5件"));
    EXPECT_FALSE(shows("第6件"));
    EXPECT_LT(DisplayObject::liveCount() - objects, 1000);

    // Far beyond the end on purpose: the strip must stop with its last five tiles in view, still
    // without building all 5000.
    drag({800, 460}, {-1e6, 460});
    EXPECT_TRUE(shows("第4996件") && shows("第5000件"));
    EXPECT_LT(DisplayObject::liveCount() - objects, 1000);
}

TEST_F(ModesTest, TheLevelUpShowsOnceAndAlwaysHasAWayOut) {
    signIn();
    // Level 11 brings no window here, while level 5 below does.
    award(R"("step": 30, "uplvl": 11, "cub": {"l": 11}, "pgain": {"e": 1})");
    EXPECT_FALSE(shows("前往"));
    award(R"("uplvl": 5, "cub": {"l": 5}, "pgain": {"e": 1})");
    EXPECT_TRUE(shows("现在开启了行宫垂钓功能"));
    // A tap outside must leave the window open, as the next tap still needs its button.
    tapAt({50, 600});
    // No guide chain starts at this stage.
    tap("前往");
    EXPECT_FALSE(shows("前往"));
    award(R"("pgain": {"e": 1})");
    EXPECT_FALSE(shows("前往"));
}

TEST_F(ModesTest, TheTutorialEndsAtStageForty) {
    signIn();
    // The two stages on either side of the limit. Stage 39 comes last because its window stays
    // open and would spoil a check that expects none.
    for (const auto& [stage, inTutorial] : {std::pair{"40", false}, {"39", true}}) {
        SCOPED_TRACE(stage);
        award(R"("step": ")" + std::string(stage) + R"(", "uplvl": 5, "cub": {"l": 5}, "pgain": {"e": 1})");
        EXPECT_EQ(shows("现在开启了行宫垂钓功能"), inTutorial);
        EXPECT_EQ(canTap("前往"), inTutorial);
    }
}

TEST_F(ModesTest, TheMealOpensWithItsCountdownAndAPurchaseClosesTheWindow) {
    // The clock stands at 43190 seconds, ten before noon, which gives the 00:00:10 below.
    openStamina(R"({"cub": {"p": "10/60", "t": 300}, "cph": {"t": 43190}})");
    EXPECT_TRUE(shows("00:00:10") && shows("补满体力需要花费：50金币"));
    EXPECT_FALSE(canTap("享用") || showsText("今天购买次数") || showsText("当前等级"));
    wait(11500);
    tap("享用");
    EXPECT_EQ(sent(), "action&key=g6");
    // Now two seconds past noon, with the next meal at 18:00: 64800 less 43202 is 21598 seconds,
    // or 05:59:58. The 50 gold just cover the price, and 59 of 60 points leave room for a
    // purchase.
    reply(kOffers + R"(, "key": "g6", "cub": {"g": 50, "p": "59/60", "t": 300}, "cph": {"t": 43202}})");
    EXPECT_TRUE(shows("05:59:58"));
    tap("购买");
    EXPECT_EQ(sent(), "action&key=g3&a=9");
    reply(kOffers + R"(, "key": "g3"})");
    EXPECT_FALSE(rt().win_Health_Ctrl);
}

TEST_F(ModesTest, ARedrawnCountdownStillTakesOneSecondASecond) {
    openStamina(R"({"cub": {"p": "10/60", "t": 300}, "cph": {"t": 43190}})");
    // Two extra redraws: if each started a countdown of its own, one second of waiting would take
    // off more than one.
    rt().win_Health_Ctrl.update();
    rt().win_Health_Ctrl.update();
    wait(1000);
    EXPECT_TRUE(shows("00:00:09"));

    tap("返回");
    tap("menu.menubtn1");
    openMode("除妖", "unboss", R"({"unboss": {"i": 4, "c": "109004,0,0,6,1,黑山妖王", "t": "65"}})");
    rt().win_Boss_Ctrl.update();
    rt().win_Boss_Ctrl.update();
    wait(1000);
    EXPECT_TRUE(shows("00:01:04"));
}

TEST_F(ModesTest, StaminaIsNotSoldWhenFullOrWithoutGold) {
    openStamina("{}");
    tap("购买");
    EXPECT_EQ(toast(), "体力已满，不用购买！");
    // One gold short of the price of 50, with stamina no longer full, so money is the only
    // obstacle left.
    award(R"("cub": {"g": 49, "p": "1/60"})");
    sent();
    // Redraws the open window with the new amounts; buying gives way to topping up.
    rt().win_Health_Ctrl.update();
    EXPECT_FALSE(canTap("购买"));
    tap("充值");
    EXPECT_EQ(sent(), "payratio&a=1001");
    EXPECT_FALSE(rt().win_Health_Ctrl);
}

TEST_F(ModesTest, StaminaIsNotSoldOnceTheDaysPurchasesAreUsedUp) {
    // One below the limit of 4, the limit itself and one above it, so a count that has overshot is
    // refused too.
    for (const auto& [bought, canBuy] : {std::pair{"3", true}, {"4", false}, {"5", false}}) {
        SCOPED_TRACE(bought);
        signIn(R"({"cub": {"g": 500, "p": "10/60"}})");
        openMode(
            "bg.infohealth", "power",
            R"({"power": {"n1": ")" + std::string(bought) + R"(", "n2": 4, "ts": [{"i": "9", "g": "50"}]}})");
        EXPECT_TRUE(shows("今天购买次数：" + std::string(bought) + "/4"));
        EXPECT_EQ(canTap("购买"), canBuy);
        if (canBuy) tap("购买");
        EXPECT_EQ(sent(), canBuy ? "action&key=g3&a=9" : "");
        // Answers the purchase, so that no open request reaches the next sign-in.
        if (canBuy) reply("{}");
    }
}

TEST_F(ModesTest, ACacheThatTheServerDropsIsFetchedAgain) {
    const struct {
        const char* cache;
        const char* opener;
        std::string answer;
    } cases[] = {{"task", "副本", "{" + progress("10001", "0") + "}"},
                 {"power", "bg.infohealth", kOffers + "}"}};
    openHub();
    for (const auto& [cache, opener, answer] : cases) {
        SCOPED_TRACE(cache);
        openMode(opener, cache, answer);
        tap("返回");
        tap(opener);
        // The first answer is still held, so opening again asks for nothing.
        EXPECT_EQ(sent(), "");
        tap("返回");
        // Naming the cache under `empty` drops it, and the next opening has to ask again.
        award(R"("empty": [")" + std::string(cache) + R"("])");
        sent();
        tap(opener);
        EXPECT_EQ(sent(), cache);
        reply(answer);
        tap("返回");
    }
}

TEST_F(ModesTest, TheWorldBossArrivesWithItsCountdownAndRunsOutOfAttempts) {
    // Closes the object itself, so the caller passes just the keys that change.
    const auto boss = [](const std::string& keys) {
        return R"("unboss": {"i": 4, "c": "109004,0,0,6,1,黑山妖王", "h": "500/1000", "g": 20, )" + keys +
               "}";
    };
    openHub();
    openMode("除妖", "unboss", "{" + boss(R"("t": "65", "m": "0/3")") + "}");
    EXPECT_TRUE(shows("00:01:05") && shows("50.00%") && shows("今日还可免费除妖1次。"));
    EXPECT_FALSE(canTap("马上除妖"));
    // The whole countdown of 65 seconds has to run out before the button works.
    wait(65000);
    tap("马上除妖");
    EXPECT_EQ(sent(), "action&key=b3&a=4");
    // The first of three attempts is used up, so the next one costs the 20 gold named in the
    // reply.
    skipToResult("b3", R"("point": {"n": 1},)" + boss(R"("m": "1/3")"));
    EXPECT_FALSE(shows("btn.btnagain"));
    tapBeside();
    EXPECT_TRUE(shows("消耗20金币，可立即复活并继续除妖。"));
    tap("马上除妖");
    // No record comes with this reply, just the used-up count, which ends the mode.
    reply(R"({"key": "b3", )" + boss(R"("m": "3/3")") + "}");
    EXPECT_TRUE(shows("除妖结束"));
    EXPECT_FALSE(canTap("除妖结束") || showsText("复活"));
}

TEST_F(ModesTest, PacksAreFetchedOnceAndLeadToTheirCards) {
    openHub();
    openMode("除妖", "unboss", R"({"unboss": {"c": "1"}})");
    // The first pack has no cards and must not react to a tap. The second starts with an empty
    // entry, which must not keep the real card from opening.
    openMode("掉落", "twboss", R"({"twboss": {"ts": [{"n": "甲包", "d": "上品"},
        {"n": "乙包", "d": "中品", "cs": [{}, {"ccb": {"t": 1, "c": 201001, "n": "青锋剑", "a": 2}}]}]}})");
    EXPECT_TRUE(shows("甲包：上品"));
    EXPECT_FALSE(canTap("甲包"));
    tap("乙包");
    tap("equip.equip201001s");
    EXPECT_EQ(rt().currentCardType, CardKind::Equipment);
    tap("返回");
    tap("返回");
    tap("掉落");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("甲包：上品"));
}

TEST_F(ModesTest, TheArenaShowsItsStreakAndClosesAfterTheLastAttempt) {
    openHub();
    openMode("擂台", "fight", R"({"fight": {"m": "4/5", "t": 6, "w": 2, "ws": [{"m": 3, "g": 15, "s": 3000}],
        "ts": [{"o": 1, "n": "慕容雪"}], "us": [{"o": 88, "n": "沈棠"}]}})");
    EXPECT_TRUE(shows("升级到 VIP4 可挑战 6 次"));
    // The place 88 comes from the `us` row, which holds the player.
    EXPECT_EQ(colourOf("88"), 0x8AFF00u);
    tap("icon.icondetailed");
    EXPECT_TRUE(shows("奖励银币\n3000"));
    tap("icon.icondetailed");
    EXPECT_FALSE(showsText("奖励银币"));
    tap("开始打擂");
    EXPECT_EQ(sent(), "action&key=d1");
    // The last attempt is a defeat: the button keeps its label but is dead, and the streak's
    // details go with the streak.
    skipToResult("d1", R"("point": {"n": 0}, "fight": {"m": "5/5", "w": 0})");
    tapBeside();
    EXPECT_TRUE(shows("开始打擂"));
    EXPECT_FALSE(canTap("开始打擂") || shows("icon.icondetailed"));
}

TEST_F(ModesTest, TheArenaShowsNoStreakOfNoWins) {
    openHub();
    // Four ways to say no wins: a number, a text, an empty text and null. The reward list is there
    // in all of them, so the streak alone must hide it.
    for (const char* streak : {"0", R"("0")", R"("")", "null"}) {
        SCOPED_TRACE(streak);
        openMode("擂台", "fight",
                 R"({"fight": {"m": "1/5", "w": )" + std::string(streak) +
                     R"(, "ws": [{"m": 3, "g": 15, "s": 3000}]}})");
        EXPECT_TRUE(shows("今日已挑战次数：1/5"));
        EXPECT_FALSE(showsText("今日已连胜") || shows("icon.icondetailed") || showsText("奖励银币"));
        tap("返回");
    }
}

TEST_F(ModesTest, TheArenaShowsNoCountOfAttemptsOfZero) {
    openHub();
    for (const char* attempts : {"0", R"("0")"}) {
        SCOPED_TRACE(attempts);
        openMode("擂台", "fight", R"({"fight": {"m": )" + std::string(attempts) + "}}");
        EXPECT_FALSE(showsText("今日已挑战次数"));
        tap("返回");
    }
}

TEST_F(ModesTest, TheLadderChallengesAnyoneNearbyButThePlayer) {
    openHub();
    // The player is the entry with id 7, sent as a number while the other id is a text. One sword
    // for two entries shows that the player's own row has none.
    openMode("功名", "ranking", R"({"ranking": {"ts": [{"n": "白芷", "u": "8"}, {"n": "沈棠", "u": 7}]}})");
    EXPECT_EQ(count("icon.iconswordc"), 1);
    EXPECT_FALSE(canTap("沈棠"));
    tap("白芷");
    EXPECT_EQ(sent(), "action&key=d2&fid=8");
    reply(R"({"key": "d2", )" + record() + "}");
    EXPECT_TRUE(shows("action.startpk") && shows("白芷"));
}

TEST_F(ModesTest, PlunderChecksTheSearchAndNamesTheRightOpponent) {
    // Leaves both objects open, so that later replies can repeat the treasury with other keys at
    // the end.
    const std::string treasury = R"({"key": "c1", "rob": {"m": "1/5", "g": 90, "t": "0", "f": "1,9",
        "ts": [{"n": "白芷", "u": 8}, {"n": "另一个我", "u": "7"}], )";
    openHub();
    openMode("抢夺", "rob", treasury + R"("r": "4,30"}})");
    EXPECT_FALSE(canTap("收取"));
    // The name differs from the player's but the id is 7, so revenge is refused by id.
    tap("另一个我");
    EXPECT_EQ(toast(), "不能复仇自己！");
    tap("白芷");
    EXPECT_EQ(sent(), "action&key=c2&fid=8");
    skipToResult("c2", R"("point": {"n": 3})");
    tapBeside();

    tap("外出打劫");
    EXPECT_FALSE(canTap("btn.rob06"));
    tap("btn.rob04");
    EXPECT_EQ(toast(), "小主名称不能为空！");
    // The search knows just a name, so here the player's own name is what is refused.
    type(0, "沈棠");
    tap("btn.rob04");
    EXPECT_EQ(toast(), "不能搜索自己！");
    type(0, "雪 &a");
    tap("btn.rob04");
    // The space and the '&' are escaped; a bare '&' would cut the name short and start a new
    // parameter.
    EXPECT_EQ(sent(), "action&key=c1&b=%E9%9B%AA%20%26a");
    reply(treasury + R"("r": "4,30", "us": [{"n": "雪", "u": 9}]}})");
    // This button stays dead until a search has found someone.
    EXPECT_TRUE(canTap("btn.rob06"));

    tap("btn.rob05");
    EXPECT_EQ(sent(), "action&key=c3");
    // With `t` at 120 both ways to set out are blocked, and with `r` up from 4 to 5 the treasury
    // can be collected.
    reply(R"({"key": "c3", "point": {"n": 3}, "rob": {"m": "1/5", "r": "5,40", "t": 120}, )" + record() +
          "}");
    EXPECT_FALSE(shows("白芷")) << "the previous fight's opponent";
    waitFor("fight.fight_victory3");
    tapBeside();
    EXPECT_FALSE(canTap("btn.rob04") || canTap("btn.rob05"));
    tap("收取");
    EXPECT_EQ(sent(), "action&key=c4");
}

}  // namespace
