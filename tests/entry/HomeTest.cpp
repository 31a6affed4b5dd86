/*
 * Checks the home screen after sign-in: team slots, menu, shortcuts, the task hint, the timers,
 * the ticker and the music. Each test signs in with a patch to the home reply, then taps, lets
 * time pass with wait(), or changes the stored state. Ticker polls are answered through
 * replyToPoll(), apart from the requests that controls send. Many values come as text in one place
 * and as numbers in another, and the ticker tests pin down where that difference matters.
 */
#include "core/data/FuncConfig.h"
#include "core/net/Request.h"
#include "support/Client.h"

using testing::Contains;
using testing::EndsWith;

namespace {

using HomeTest = ClientTest;

TEST_F(HomeTest, TheTeamShowsFilledEmptyAndLockedSlots) {
    signIn();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"兰贵人", "御前侍卫", "选择人物", "40级解锁", "60级解锁"}));
    EXPECT_EQ(placeOf("char.char102007"), (Point{168, 175}));
    EXPECT_FALSE(canTap("40级解锁"));
    EXPECT_THAT(native.calls, Contains("xgSetTag(20231115)"));
}

TEST_F(HomeTest, MenuButtonsCloseUpAroundTheLockedOnes) {
    signIn(
        R"({"cub": {"l": "10"}, "cul": {"a": [0, 0, 0, 12, 15, 10, 20, 8]}, "cph": {"t7": "1", "t3": "1"}})");
    EXPECT_EQ(placeOf("menu.menubtn7"), (Point{368, 515}));
    EXPECT_EQ(placeOf("menu.menubtn8"), (Point{835, 557}));
    EXPECT_FALSE(shows("menu.menubtn5") || shows("menu.menubtn6") || shows("menu.menubtn2"));
    EXPECT_EQ(count("N"), 1);

    // Other new marks may already be on screen, so only the increase of one is checked.
    const int marks = count("icon.iconnewMC");
    rt().oVer.set("s", "205702007295");
    rt().main_Menu_Ctrl.update();
    EXPECT_EQ(count("icon.iconnewMC"), marks + 1);
}

TEST_F(HomeTest, ControlsAskForWhatTheirWindowsShow) {
    signIn(R"({"cub": {"f": "1", "k": "0"}})");
    replyToPoll(R"({"scroll": {"ts": []}})");
    const std::pair<const char*, const char*> cases[] = {
        {"60/60", "power"},
        {"icon.iconshineMC", "action&key=g6"},
        {"1000", "payratio&a=1001"},
        {"tip.mailstop", "postbox"},
        {"action.keepgiftBTN", "tgift"},
        {"action.payawardBTN", "payratio&a=1001"},
        {"icon.icontask", "daily"},
        {"icon.iconactivity", "board"},
        {"action.speakBTN", "scroll&c=0"},
        {"menu.menubtn5", "palace"},
    };
    for (const auto& [control, request] : cases) {
        tap(control);
        EXPECT_EQ(sent(), request);
        reply("{}");
        // Clears away what the tap opened before the next control is tapped.
        rt().cleanMC();
        rt().removeWinTgift();
    }
}

TEST_F(HomeTest, TheFirstPendingTaskBecomesTheHint) {
    // Some cases hold several counters, to fix which one wins. The text zero in the first case
    // counts as nothing pending. The last case expects a tap that sends no request.
    const std::pair<std::string, const char*> cases[] = {
        {R"("t1": "0", "t2": "3", "t5": 1)", "postbox"},
        {R"("t6": 2, "t7": 1)", "bag&a=1"},
        {R"("t4": 1)", "signin"},
        {R"("t6": 1)", "unboss"},
        {R"("t8": 1)", "fight"},
        {R"("t12": 1)", "marketb"},
        {R"("t1": 1, "t2": 1)", ""},
    };
    for (const auto& [counters, request] : cases) {
        signIn(R"({"cph": {)" + counters + "}}");
        EXPECT_FALSE(shows("bg.tipspeakbg"));
        // The hint is not there right after sign-in and needs this second to appear.
        wait(1000);
        tap("bg.tipspeakbg");
        EXPECT_EQ(sent(), request);
    }
}

TEST_F(HomeTest, StaminaRegeneratesUpToItsMaximum) {
    // The t of 2 runs down to the next point and the k of 65 is a separate countdown, so one
    // second later they read 1 and 64.
    signIn(R"({"cub": {"p": "48/50", "t": "2", "k": "65"}})");
    wait(1000);
    EXPECT_TRUE(shows("48/50") && shows("00:00:01") && shows("00:01:04"));
    wait(1000);
    // The second point in time brings 49, and the countdown starts again at five minutes.
    EXPECT_TRUE(shows("49/50") && shows("00:05:00"));
    // 400 seconds cover the 300 needed for the last point. Reaching the maximum stops the count at
    // 50, and both clocks rest at zero.
    wait(400000);
    EXPECT_TRUE(shows("50/50"));
    EXPECT_EQ(count("00:00:00"), 2);
    EXPECT_EQ(rt().oCub["p"], "50/50");
}

TEST_F(HomeTest, TheFreeMealAppearsWhenItsTimeComes) {
    // Two seconds bring the counter from 43198 to 43200, where the icon is still absent. The third
    // second brings it up.
    signIn(R"({"cph": {"t": "43198"}})");
    wait(2000);
    EXPECT_FALSE(shows("icon.iconshineMC"));
    wait(1000);
    tap("icon.iconshineMC");
    EXPECT_EQ(sent(), "action&key=g6");
}

TEST_F(HomeTest, TheTickerIsPolledOnlyFromItsLevel) {
    signIn(R"({"cfg": {"st": "5"}})");
    network.urls.clear();
    wait(11000);
    // With st at 5, polls lie about five seconds apart, so eleven seconds hold three of them.
    EXPECT_THAT(network.urls, testing::AllOf(testing::SizeIs(3), testing::Each(EndsWith("&ac=scroll&e=1"))));

    // Both kinds of bracket are markup and vanish from the line. The name in the second kind takes
    // its colour from the card in ccb.
    replyToPoll(
        R"({"scroll": {"ts": [{"t": 1, "c": "{甲}得到≮皇后≯", "ccb": {"a": "8"}}, {"c": "第二条"}]}})");
    EXPECT_TRUE(shows("甲得到皇后"));
    EXPECT_EQ(colourOf("皇后"), 0x66FF00u);
    wait(5000);
    replyToPoll(
        R"({"scroll": {"ts": [{"t": 2, "s": "世界", "h": "", "n": "乙", "v": "2", "u": 8, "c": "安"}]}})");
    EXPECT_TRUE(shows("世界乙(V2)：安"));
    EXPECT_EQ(colourOf("乙"), 0x1ED2FFu);

    // The level is looked at while the game runs, so dropping it stops the polling without a new
    // sign-in.
    rt().oCub.set("l", "0");
    network.urls.clear();
    wait(11000);
    EXPECT_TRUE(network.urls.empty());
}

TEST_F(HomeTest, TheTickerCountsAnHonourAVipLevelAndANoticesCardOfTextZeroAsGiven) {
    signIn();
    wait(10000);
    // Text zeros count as given, so the line shows the 0 and V0. The same fields as the number 0
    // are left out further down.
    replyToPoll(
        R"({"scroll": {"ts": [{"t": 2, "s": "世界", "h": "0", "n": "乙", "v": "0", "u": 8, "c": "安"}]}})");
    EXPECT_TRUE(shows("世界0·乙(V0)：安"));
    EXPECT_EQ(colourOf("乙"), 0xFF4E00u);
    wait(10000);
    replyToPoll(
        R"({"scroll": {"ts": [{"t": 2, "s": "世界", "h": 0, "n": "乙", "v": 0, "u": 8, "c": "安"}]}})");
    EXPECT_TRUE(shows("世界乙：安"));

    // With a card, only its name is marked.
    wait(10000);
    // A ccb of text zero still counts as a card: only the second bracket pair is removed and the
    // first stays visible. With the number 0 it is the other way round.
    replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "<甲>得到≮乙≯", "ccb": "0"}]}})");
    EXPECT_TRUE(shows("<甲>得到乙"));
    EXPECT_EQ(colourOf("甲"), 0xFFFF00u);
    wait(10000);
    replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "<甲>得到≮乙≯", "ccb": 0}]}})");
    EXPECT_TRUE(shows("甲得到≮乙≯"));
}

TEST_F(HomeTest, TheTickerReadsFromTheLevelThatOpensIt) {
    signIn(R"({"cub": {"l": "7"}, "cul": {"a": [1, 1, 1, 1, 1, 1, 1, 8]}})");
    // Only the stored level changes and nothing is redrawn, so the ticker has to notice the new
    // level by itself.
    rt().oCub.set("l", "8");
    wait(10000);
    replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "开服大吉"}]}})");
    // The menu still lacks its backing, so the ticker's band is all the line lies on.
    EXPECT_FALSE(shows("bg.worldtipbg"));
    EXPECT_TRUE(shows("开服大吉") && shows("bg.worldtipband"));
}

TEST_F(HomeTest, TheMusicGoesOnToTheNextTrackAndFollowsItsSetting) {
    signIn();
    EXPECT_EQ(audio.track(), "bgmusic1");
    audio.finishTrack();
    application.onDeactivate();
    EXPECT_EQ(audio.track(), "");
    application.onActivate();
    // The finished track had already moved the music on to the second. Coming back starts the one
    // after it, and after the third the list begins again.
    EXPECT_EQ(audio.track(), "bgmusic3");
    audio.finishTrack();
    EXPECT_EQ(audio.track(), "bgmusic1");

    // Saved before the sign-in, because the music is started from the settings as they are read
    // then.
    FuncConfig::setSettingConfig(*Value::parse(R"([{"n": "bgmusic", "v": "0"}])"));
    signIn();
    EXPECT_EQ(audio.track(), "");
}

TEST_F(HomeTest, ComingBackToTheAppPlaysOnceTheGameHasLoadedTheSettings) {
    // The music's package is loaded by the time the zones can be chosen.
    launch();
    type(0, "shentang");
    type(1, "haitang88");
    tap("login.btnlogin");
    answerAccountRequest();
    waitUntil([this] { return static_cast<bool>(rt().server_Join_Ctrl); });
    pressBack();
    waitFrames(1);
    tap("设置");
    waitFrames(1);
    // The setting already says that music is on, so the silence below is not caused by its being
    // switched off.
    ASSERT_TRUE(rt().isOn(SoundSetting::Music));
    application.onDeactivate();
    application.onActivate();
    EXPECT_EQ(audio.track(), "");

    signIn();
    FuncSetData::getData(rt(), {.action = "home"});
    // An er reply throws the player back to the login form. The settings were loaded by then, so
    // returning to the app now does start music.
    reply(R"({"er": 1})");
    ASSERT_TRUE(canTap("login.btnlogin"));
    application.onDeactivate();
    application.onActivate();
    EXPECT_EQ(audio.track(), "bgmusic2");
}

TEST_F(HomeTest, TheHomeReplyMayOpenTheActivityBoard) {
    signIn(R"({"board": "1"})");
    EXPECT_EQ(sent(), "board");
}

}  // namespace
