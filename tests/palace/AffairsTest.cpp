// The five-tab bar and the windows behind it.

#include "core/Navigation.h"
#include "core/net/Request.h"
#include "stage/SamplePictures.h"
#include "support/Client.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AffairsTest : public ClientTest {
protected:
    void SetUp() override { signIn(); }

    // Opens the tasks directly, not through a tap, so it works from whatever is on screen.
    void openTasks(std::string_view daily) {
        Open::dailyTasks(rt());
        // Reading sent() also empties it; later checks see just the requests made since, joined by
        // spaces.
        EXPECT_EQ(sent(), "daily");
        reply(R"({"daily": )" + std::string(daily) + "}");
    }
    // The request isn't checked here, so a test that cares about later ones discards it with a
    // bare sent() first.
    void openBoard(std::string_view pages) {
        tap("icon.iconactivity");
        reply(R"({"board": {"ts": )" + std::string(pages) + "}}");
    }
};

TEST_F(AffairsTest, EachTabReplacesTheWindowAndFetchesAfresh) {
    openTasks(R"({"ts": []})");
    EXPECT_FALSE(canTap("任务"));
    tap("秘籍");
    // This tab needs nothing from the server and opens at once.
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("经验") && !rt().win_Daily_Ctrl);
    EXPECT_FALSE(canTap("秘籍"));
    EXPECT_EQ(colourOf("玩家经验"), 0xFFF600U);

    tap("活动");
    EXPECT_EQ(sent(), "board");
    // The old window goes when the tab is tapped, before the reply arrives.
    EXPECT_FALSE(shows("任务"));
    reply(R"({"board": {"ts": []}})");
    tap("请安");
    EXPECT_EQ(sent(), "signin");
    reply(R"({"signin": {"m": 5, "d": 1}})");
    // The greeting window has no tab bar, which is why the test goes back and opens the tasks
    // again to reach the last tab.
    EXPECT_FALSE(shows("充值") || rt().win_Board_Ctrl);

    tap("返回");
    openTasks(R"({"ts": []})");
    tap("充值");
    EXPECT_EQ(sent(), "payratio&a=1001");
}

TEST_F(AffairsTest, TheGreetingPopsUpByItselfAndOnlyADueAwardIsClaimed) {
    // The request is for something else; the signin part that comes with its reply is enough to
    // open the window.
    FuncSetData::getData(rt(), {.action = "power"});
    sent();
    // An f of 1 is due, 2 is no longer tappable, and 0 answers a tap with the visit it needs. With
    // d at 3, the fourth award is one visit short. Numbers arrive as text or as numbers, and the
    // unreadable c of the fifth must not stop its claim.
    reply(R"({"cph": {"t4": "1"}, "signin": {"m": "5", "d": "3", "ts": [
        {"i": 1, "t": 2, "c": "15000", "f": "2"}, {"i": 2, "t": 3, "c": "104003,3,4,1,0,1,梅妃", "f": 2},
        {"i": 3, "t": 5, "c": "10003,2,桂花糕", "v": "2", "f": "1"}, {"i": 4, "t": 1, "c": "50", "f": 0},
        {"i": 5, "t": 9, "c": "?", "f": 1}, {"i": 6, "t": 3, "c": "1"}]}})");
    EXPECT_TRUE(shows("bg.cardbgsp00") && shows("bg.cardbgsp01") && shows("icon.doubleVipAward2"));
    EXPECT_FALSE(canTap("1万银币") || canTap("梅妃"));
    tap("50金币");
    EXPECT_EQ(toast(), "本月第4次请安可领取此奖励！");
    tap("桂花糕");
    EXPECT_EQ(sent(), "action&key=i10&a=3");
    reply(R"({"key": "i10"})");
    // The fifth award has no name to tap, so its card is picked by index; a=5 in the request
    // confirms the right one.
    tap("bg.cardbgs", 4);
    EXPECT_EQ(sent(), "action&key=i10&a=5");
    reply(R"({"key": "i10"})");

    // Three taps leave the explanation open on purpose, so that the reply below can show that a
    // redraw closes it.
    for (const bool isShown : {true, false, true}) {
        tap("奖励说明");
        EXPECT_EQ(showsText("每月累计请安天数"), isShown);
    }
    // The bare reply above didn't change the award's state, so it can be claimed a second time.
    tap("桂花糕");
    reply(R"({"key": "i10", "signin": {"m": "5", "d": "4"}})");
    EXPECT_TRUE(showsText("已请安4次") && !showsText("每月累计请安天数"));
}

TEST_F(AffairsTest, TasksAreClaimedByTheirLineAndRefreshedAfterAQuestion) {
    // Main tasks are claimed with i9 and side tasks with i6, which the identical look of the lines
    // doesn't reveal. Neither 2 nor an empty f may take a tap.
    openTasks(R"({"p": "2/3", "g": "10", "ts": [{"i": "4", "c": "主一", "f": "1"}],
        "zs": [{"i": "8", "c": "支一", "f": 1}, {"i": 9, "c": "支二", "f": 2}, {"i": 10, "c": "支三", "f": ""}]})");
    EXPECT_FALSE(canTap("支二") || canTap("支三"));
    EXPECT_TRUE(shows("支线任务：2/3 (手动刷新需花费10金币)"));
    tap("主一");
    reply(R"({"key": "i9"})");
    tap("支一");
    reply(R"({"key": "i6"})");
    tap("btn.btnrefresh01");
    EXPECT_TRUE(shows("您确认要消耗10金币刷新支线任务吗？"));
    tap("确认");
    // Three requests in order; the refresh goes out after the question is confirmed, not when the
    // button is tapped.
    EXPECT_EQ(sent(), "action&key=i9&a=4 action&key=i6&a=8 action&key=i7");
    // The new daily has no ts, so the heading of the main tasks must vanish with them, and 3/3
    // closes the refresh.
    reply(R"({"key": "i7", "cub": {"g": "990"}, "daily": {"p": "3/3", "zs": [{"c": "支四", "f": 0}]}})");
    EXPECT_TRUE(shows("990") && shows("支四"));
    EXPECT_FALSE(canTap("btn.btnrefresh01") || shows("主线任务"));
}

TEST_F(AffairsTest, SideTasksFollowTheLastMainTaskAndTheRowScrolls) {
    openTasks(R"({"ts": [{"c": "主一", "f": 0}, {"c": "主二", "f": 0}],
        "zs": [{"c": "支一", "f": 0}, {"c": "支二", "f": 0}, {"i": 3, "c": "支三", "f": 1}]})");
    // One step of 240 puts the first side task directly after the last main one.
    EXPECT_EQ(placeOf("支一").x - placeOf("主二").x, 240);
    // The fifth task starts beyond the window, and its tap works after the row has been pulled
    // left.
    drag({700, 300}, {200, 300});
    tap("支三");
    EXPECT_EQ(sent(), "action&key=i6&a=3");
}

TEST_F(AffairsTest, AnOpenTaskLeadsToWhereItIsDone) {
    using enum SceneId;
    // The position in this table is the task's t, from 0 to 18, so a row put in the middle shifts
    // the type of those after it. An empty request means that the scene alone is the goal.
    const std::pair<SceneId, const char*> byType[] = {{Team, ""},
                                                      {Battle, "task"},
                                                      {Market, "markete"},
                                                      {Market, "marketa"},
                                                      {Market, "marketc"},
                                                      {Guild, ""},
                                                      {Palace, "palace"},
                                                      {Battle, "fight"},
                                                      {Battle, "unboss"},
                                                      {Team, "payratio&a=1001"},
                                                      {Improve, "card&a=1"},
                                                      {Improve, "card&a=2"},
                                                      {Improve, "card&a=3"},
                                                      {Battle, "ranking"},
                                                      {Battle, "rob"},
                                                      {Store, "bag&a=1"},
                                                      {Team, "power"},
                                                      {Market, "marketb"},
                                                      {Team, ""}};
    // A go-to never trusts these caches.
    rt().oPower = rt().oSupplier = rt().oRecruit = rt().oBless = rt().oCompose = Value::object();
    int type = 0;
    for (const auto& [scene, request] : byType) {
        SCOPED_TRACE(type);
        // Starting each round from a cleared screen and the same scene keeps one destination from
        // passing for the next. Rows that expect Team therefore show that the player stays where
        // he was.
        rt().cleanMC();
        rt().currentSceneId = Team;
        openTasks(R"({"ts": [{"c": "去办", "f": "0", "t": )" + std::to_string(type++) + "}]}");
        tap("去办");
        EXPECT_FALSE(rt().win_Daily_Ctrl);
        EXPECT_EQ(rt().currentSceneId, scene);
        EXPECT_EQ(sent(), request);
    }
}

TEST_F(AffairsTest, BannersAreFetchedOnceAndAnUnknownLinkLeadsNowhere) {
    // The three pages are a good banner with a link of 6, one with no address but a valid link,
    // and one with an address whose link 7 is unknown.
    openBoard(
        R"([{"p": "http://cdn.test/a.png", "f": "6"}, {"p": "", "f": 1}, {"p": "http://cdn.test/b.png", "f": 7}])");
    EXPECT_TRUE(shows("action.loadfileMC"));
    EXPECT_EQ(placeOf("btn.btnnotice01").x, 345);
    ASSERT_TRUE(network.answer("a.png", {.body = kRedBluePng}));
    sent();

    tap("2");
    // Touches the place where a picture would be; without an address the valid link must not fire
    // either.
    tapAt({61, 53});
    EXPECT_EQ(sent(), "");
    tap("3");
    // The answer isn't an image, so one problem is logged and the placeholder stays, still open to
    // the tap below.
    ASSERT_TRUE(network.answer("b.png", {.body = "<html>"}));
    EXPECT_THAT(log.problems, SizeIs(1));
    sent();
    tap("action.loadfileMC");
    tap("1");
    // Going back to the first page fetches nothing, because its picture was kept.
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(shows("action.loadfileMC"));
}

TEST_F(AffairsTest, ABannerAddressOfZeroIsNoBanner) {
    // Zero counts as no address both as text and as a number, so no placeholder appears even with
    // a valid link.
    openBoard(R"([{"p": "0", "f": 1}, {"p": 0, "f": 1}])");
    for (const char* page : {"1", "2"}) {
        SCOPED_TRACE(page);
        tap(page);
        EXPECT_FALSE(shows("action.loadfileMC"));
    }
}

TEST_F(AffairsTest, ABannerLeadsToItsFeatureAndLeavesTheBoardOpen) {
    int link = 0;
    for (const char* request : {"payratio&a=1001", "marketb", "markete", "marketa", "power", "marketc"}) {
        // The link number is the place in the list above, counted from 1. With a single page no
        // page buttons are drawn.
        openBoard(R"([{"p": "http://cdn.test/a.png", "f": )" + std::to_string(++link) + "}]");
        EXPECT_FALSE(shows("btn.btnnotice01"));
        sent();
        // The picture is not answered in this test, so the tap lands on the placeholder: a banner
        // works before it has loaded.
        tap("action.loadfileMC");
        EXPECT_EQ(sent(), request);
        EXPECT_TRUE(rt().win_Board_Ctrl);
        // Answers the request just sent before the next round makes its own.
        reply(R"({"rs": 0})");
        rt().cleanMC();
    }
}

TEST_F(AffairsTest, ACheckInAwardCardOfZeroIsNone) {
    rt().updateWinSign();
    FuncSetData::getData(rt(), {.action = "checkin"});
    sent();
    reply(R"({"checkin": [{"t": "1", "c": "0", "m": "满七日", "ts": []}]})");
    EXPECT_TRUE(shows("满七日"));
    // The zero removes the card alone; the week's text is still shown.
    EXPECT_FALSE(shows("bg.cardbgs"));
}

TEST_F(AffairsTest, TheCheckInMakesUpMissedDaysAndClaimsTheWeekShown) {
    rt().updateWinSign();
    FuncSetData::getData(rt(), {.action = "checkin"});
    sent();
    // The first entry is this week and the second the last one. A day with t of 0 was missed, and
    // its d goes out as b, with the week as a: 24 in week 1, 19 in week 2. The week's f differs
    // from that of the greeting awards: here 2 can be claimed and 1 has been.
    reply(R"({"checkin": [
        {"t": "1", "d": "4", "f": "0", "g": "20", "c": "104003,1", "ts": [{"t": 3}, {"t": 3}, {"t": "0", "d": 24}, {"t": 2}]},
        {"t": "2", "d": "6", "f": "2", "m": "满七日", "ts": [{"t": 0, "d": 19}]}]})");
    EXPECT_TRUE(shows("当前补签需要20金币"));
    EXPECT_FALSE(canTap("领取") || canTap("btn.signbtn01") || canTap("btn.signbtn03"));
    tap("btn.signbtn04");
    reply(R"({"key": "i4"})");
    tap("上周");
    EXPECT_TRUE(shows("按时请安可获得丰厚赏赐") && shows("满七日"));
    tap("btn.signbtn02");
    reply(R"({"key": "i4"})");
    tap("领取");
    EXPECT_EQ(sent(), "action&key=i4&a=1&b=24 action&key=i4&a=2&b=19 action&key=i5&a=2");
    // The null leaves the first week without data, and the second brings no more than t and f,
    // which is enough to turn its button into 已领.
    reply(R"({"key": "i5", "checkin": [null, {"t": "2", "f": "1"}]})");
    EXPECT_TRUE(shows("已领") && !canTap("已领"));
    tap("本周");
    // Going to the week that came as null must draw no ring and log no problem.
    EXPECT_FALSE(shows("bg.signringbg"));
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
