/*
 * Plays the opening story from the choice of sex through the companion and the name to the clips
 * and the map. The two helpers build on each other, each going through the real screens, and the
 * tests answer the requests with JSON. A choice lives on the client until the name is confirmed,
 * which sends them all in one action.
 */
#include "platform/display/InputField.h"
#include "screens/entry/Game_Story_Ctrl.h"
#include "support/Client.h"

namespace {

constexpr const char* kNewPlayer = R"({"step": "1", "cfg": {"cs": [
    {"i": "5", "n": "红缨女将", "c": "105002,1,1,1,1"}, {"i": "6", "n": "琴师", "c": "107002,1,1,1,0"}]}})";

class StoryTest : public ClientTest {
protected:
    void reachName() {
        signIn(kNewPlayer);
        tap("bg.storysex2");
        tap("下一步");
        tap("琴师");
        tap("下一步");
    }

    void reachFirstClip() {
        reachName();
        tap("下一步");
        // Discards the request for the name, so that a test sees just what the reply sets off.
        sent();
        reply(R"({"key": "m1", "cub": {"l": "1"}})");
    }
};

TEST_F(StoryTest, OnlyTwoPlatformsOpenWithTheScroll) {
    signIn(kNewPlayer);
    for (const auto& [platform, hasIntro] : {std::pair{"bv", false}, {"wdj", true}, {"60", true}}) {
        becomePlatform(platform);
        rt().init();
        EXPECT_EQ(shows("action.openjuanMC"), hasIntro) << platform;
        if (hasIntro) tap("action.openjuanMC");
        EXPECT_TRUE(canTap("bg.storysex1")) << platform;
        EXPECT_FALSE(rt().newhand_Ctrl);
    }
}

TEST_F(StoryTest, EachChoiceMustBeMadeAndSurvivesGoingBack) {
    signIn(kNewPlayer);
    tap("下一步");
    EXPECT_EQ(toast(), "还不知道你是GG还是MM呢！");
    tap("bg.storysex1");
    // The first tap moves on to the companions; the second is refused because none is chosen yet.
    tap("下一步");
    tap("下一步");
    EXPECT_EQ(toast(), "后宫凶险挑选一个给力的随从是必须的！");
    EXPECT_TRUE(shows("char.char105002") && shows("char.char107002s"));
    tap("琴师");

    tap("返回");
    EXPECT_TRUE(shows("icon.iconsex01") && shows("icon.iconsex12"));
    tap("下一步");
    EXPECT_EQ(colourOf("琴师"), 0xFFFFFF);
    EXPECT_EQ(count("bg.selectcharstagered"), 1);
    EXPECT_EQ(sent(), "");
}

TEST_F(StoryTest, TheNameIsCheckedEncodedAndKeptAfterARefusal) {
    reachName();
    EXPECT_EQ(fields()[0]->text(), "shentang");
    focus(0);
    EXPECT_EQ(fields()[0]->text(), "");
    // One character is too short although it takes three bytes in UTF-8, so the length is counted
    // in characters.
    type(0, "棠");
    tap("下一步");
    EXPECT_EQ(toast(), "角色姓名不能小于2位！");
    type(0, std::string(36, 'a'));
    EXPECT_EQ(fields()[0]->length(), 35);

    type(0, "棠&");
    tap("下一步");
    // a is the companion's i from kNewPlayer. The & in the name goes out as %26, or it would end
    // the parameter.
    EXPECT_EQ(sent(), "action&key=m1&a=6&b=%E6%A3%A0%26&c=2");
    reply(R"({"key": "m1", "stat": "名字已被占用"})");
    // Typed but never sent, so going back drops it and the last name sent returns.
    type(0, "未经确认");
    tap("返回");
    tap("下一步");
    EXPECT_EQ(fields()[0]->text(), "棠&");
}

TEST_F(StoryTest, AFightThatDoesNotComeCanBeAskedForAgain) {
    reachFirstClip();
    EXPECT_EQ(sent(), "taskdes");
    EXPECT_EQ(rt().currentSceneId, SceneId::Battle);
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("action.storynewMC");
        EXPECT_EQ(sent(), "action&key=m4&a=1");
        // The reply brings no fight, so the clip must stay and take another tap.
        reply(R"({"key": "m4"})");
    }
}

TEST_F(StoryTest, TheLastClipAsksForTheMapOnceWhichFetchesMissingActDescriptions) {
    reachFirstClip();
    // Emptied, so that the map's reply finds the descriptions missing and asks for them.
    rt().oTaskdes = {};
    rt().game_Story_Ctrl->updateAction(3);
    sent();
    // A whole minute must yield one request and no repeats.
    wait(60000);
    EXPECT_EQ(sent(), "task");
    reply(R"({"task": {"ps": [{"b": "1"}]}})");
    EXPECT_FALSE(rt().game_Story_Ctrl);
    EXPECT_EQ(sent(), "taskdes");
}

TEST_F(StoryTest, ALogoutClosesTheStory) {
    reachName();
    tap("下一步");
    reply(R"({"er": "1", "key": "m1", "cub": {"l": "1"}})");
    EXPECT_FALSE(rt().game_Story_Ctrl);
    EXPECT_TRUE(canTap("login.btnlogin"));
}

}  // namespace
