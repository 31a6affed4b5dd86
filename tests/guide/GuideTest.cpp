/*
 * Checks the newcomer's guide: which chain of steps a stage starts, what its veil blocks, and when
 * it moves on, steps aside or ends. The tests play the server by hand: they sign in with JSON,
 * follow the hand or tap a control, compare the request and then answer it. The stage in a reply
 * picks the chain, while the reply's other data decides whether a step has something to point at.
 */
#include "core/net/Request.h"
#include "support/NewPlayer.h"

using NewPlayer::followHand;

namespace {

class GuideTest : public ClientTest {
protected:
    /// The step that shows; 0 without the guide's layer.
    int step() const { return rt().newhand_Ctrl ? rt().currentNewHandId : 0; }

    /// Beneath the veil, and beneath `alsoOver` where given.
    bool showsUnderTheVeil(std::string_view target, DisplayObject* alsoOver = nullptr) {
        // The guide's layer must exist. It is hidden during the lookup because its copy of the
        // target could be found in place of the real control. Afterwards both are made visible,
        // whatever they were before.
        const auto setAside = [&](bool aside) {
            rt().newhand_Ctrl->setVisible(!aside);
            if (alsoOver) alsoOver->setVisible(!aside);
        };
        setAside(true);
        const bool shown = shows(target);
        setAside(false);
        return shown;
    }

    /// Up to the request for the cards that could fill the team's second slot.
    void reachEmptySlot() {
        // Stage 3 starts at step 1001, and the second tap, at 1002, sends the request. A failed
        // ASSERT leaves only this helper, not the test that called it.
        signIn(
            R"({"step": "3", "ctb": {"ts": [{"i": "11", "c": "102001", "l": "1", "n": "兰贵人", "a": "3"}]}})");
        followHand(*this);
        followHand(*this);
        ASSERT_EQ(sent(), "card&a=1");
    }
};

TEST_F(GuideTest, TheStagePicksTheChain) {
    signIn();
    // Neighbouring stages can share a start, as 3 and 4 do with 1001. Stages without an entry,
    // here 1, 2, 17 and 18, must show no guide.
    const std::map<int, int> firstSteps{{3, 1001},  {4, 1001},  {5, 2001},  {6, 2001},  {7, 2008},
                                        {8, 2008},  {9, 3001},  {10, 4001}, {11, 4011}, {12, 4021},
                                        {13, 5001}, {14, 5001}, {15, 6001}, {16, 7001}};
    for (int stage = 1; stage <= 18; ++stage) {
        rt().oStep = std::to_string(stage);
        rt().updateGameNewhand();
        EXPECT_EQ(step(), firstSteps.contains(stage) ? firstSteps.at(stage) : 0) << "stage " << stage;
        if (step() == 0) continue;
        // The layer is drawn anew for stage after stage without a new sign-in, so a count of 1
        // shows that the former one was replaced and not covered.
        EXPECT_EQ(count("bg.newhandbg01"), 1);
        EXPECT_EQ(placeOf("bg.newhandbg01"), (Point{0, 120}));
        EXPECT_EQ(colourOf("掌事宫女："), 0xBAFF00);
    }
}

TEST_F(GuideTest, TheVeilTakesEveryTapButThatOnTheCopy) {
    signIn(R"({"step": "10"})");
    EXPECT_FALSE(canTap("menu.menubtn1"));
    EXPECT_FALSE(canTap("bg.newhandbg01"));
    tap("menu.menubtn5", -1);
    EXPECT_EQ(sent(), "palace");

    // A refusal leaves the step as it was, so the same tap sends the same request again. The
    // palace data then leads on to 4002.
    reply(R"({"stat": "行宫修缮中"})");
    tap("menu.menubtn5", -1);
    EXPECT_EQ(sent(), "palace");
    reply(R"({"palace": {"ct5": "0"}})");
    EXPECT_EQ(step(), 4002);
    EXPECT_FALSE(shows("bg.newhandbg01"));
}

TEST_F(GuideTest, ACardThatCannotBePickedGivesWayToTheFirstThatCan) {
    reachEmptySlot();
    reply(
        R"({"card": {"a": "1", "ts": [{"i": "11", "c": "102001", "t": "1"}, {"i": "12", "c": "102007", "t": "1"},
                                        {"i": "13", "c": "101001", "t": "0"}]}})");
    // Cards 11 and 12 carry t 1 and are passed over. The hand must lie within x 413 to 553 and y
    // 105 to 285, on card 13, whose t is 0.
    EXPECT_TRUE(Rect(413, 105, 140, 180).contains(placeOf("action.clickhandMC")));
    followHand(*this);
    EXPECT_EQ(sent(), "action&key=e1&a=13&c=2");
}

// The answers are a list without a card to pick, a damaged list, a jump to stage 40 although a
// card could be picked, and stage 0. If the veil stayed up in these cases, it would keep the
// player from going back.
TEST_F(GuideTest, TheLayerGoesWhenNothingUnderItWouldWork) {
    for (const char* answer : {
             R"({"card": {"a": "1", "ts": [{"i": "11", "c": "102001", "t": "1"}]}})",
             R"({"card": {"a": "1", "ts": "damaged"}})",
             R"({"step": "40", "card": {"a": "1", "ts": [{"i": "13", "c": "101001", "t": "0"}]}})",
             R"({"step": "0"})",
         }) {
        reachEmptySlot();
        reply(answer);
        EXPECT_EQ(step(), 0) << answer;
        EXPECT_TRUE(canTap("返回")) << answer;
    }
}

TEST_F(GuideTest, TheLeaveDialogWorksDuringAStep) {
    reachEmptySlot();
    // The request for the cards is still unanswered here, so its reply finds the dialog open.
    pressBack();
    // The next step is drawn while the dialog is up.
    reply(R"({"card": {"a": "1", "ts": [{"i": "13", "c": "101001", "t": "0"}]}})");
    tap("返回");
    waitFrames(1);
    followHand(*this);
    EXPECT_EQ(sent(), "action&key=e1&a=13&c=2");
    reply("{}");

    // The settings close the picker under the step, so the chain starts again.
    pressBack();
    waitFrames(1);
    tap("设置");
    waitFrames(1);
    tap("返回");
    waitFrames(1);
    // The stage is still 3, whose chain begins at 1001.
    EXPECT_EQ(step(), 1001);
    EXPECT_TRUE(canTap("action.clickhandMC"));
}

TEST_F(GuideTest, AReturnToLoginThatNoReplyBringsTakesTheLayerAway) {
    signIn(R"({"step": "10"})");
    ASSERT_EQ(step(), 4001);
    pressBack();
    waitFrames(1);
    tap("设置");
    tap("返回登录");
    waitFrames(1);
    EXPECT_TRUE(rt().server_Login_Ctrl);
    // Nothing from the server triggers this, so the client itself must take the layer down; the
    // veil would otherwise cover the login button.
    EXPECT_FALSE(rt().newhand_Ctrl || shows("action.clickhandMC"));
    EXPECT_TRUE(canTap("login.btnlogin"));
}

TEST_F(GuideTest, TheGreetingWindowComesBeforeTheGuide) {
    signIn(R"({"step": "9", "cph": {"t4": "1"}, "signin": {"ts": []}})");
    tap("返回");
    waitFrames(1);
    // Stage 9 starts at 3001, so one tap on the hand must lead to 3002 once the greeting is
    // closed.
    followHand(*this);
    EXPECT_EQ(step(), 3002);
}

TEST_F(GuideTest, TheVeilStepsAsideWhileTheActivityBoardIsOpen) {
    signIn(R"({"step": "10", "board": "1"})");
    EXPECT_EQ(sent(), "board");
    reply(R"({"board": {"ts": []}})");
    waitFrames(1);
    EXPECT_FALSE(shows("action.clickhandMC"));
    EXPECT_TRUE(canTap("返回"));

    // The step was hidden and not lost: with the board closed, the hand of 4001 is back and its
    // tap sends the palace request.
    tap("返回");
    waitFrames(1);
    followHand(*this);
    EXPECT_EQ(sent(), "palace");
}

TEST_F(GuideTest, AWorkshopStillCountingDownIsPointedAtWithItsClockAsDrawn) {
    struct Workshop {
        const char *stage, *clock, *key;
        int copyStep;
    };
    for (const Workshop& each :
         {Workshop{"10", "ct5", "k6", 4002}, {"11", "ct4", "k5", 4012}, {"12", "ct3", "k3", 4022}}) {
        SCOPED_TRACE(each.stage);
        signIn(std::string(R"({"step": ")") + each.stage + R"("})");
        followHand(*this);
        EXPECT_EQ(sent(), "palace");
        reply(std::string(R"({"palace": {")") + each.clock + R"(": "600"}})");
        ASSERT_EQ(step(), each.copyStep);
        // The hand shares this container with the copy, so it serves below to tell the copy's
        // clock from the real one.
        const DisplayObject* clickArea = find("action.clickhandMC")->parent();
        wait(2 * kOneSecond);
        // 600 seconds are drawn as 00:10:00. Two seconds later the real clock reads 00:09:58,
        // while the copy keeps the time at which it was drawn.
        EXPECT_EQ(count("00:09:58"), 1);
        EXPECT_TRUE(rt().newhand_Ctrl && find("00:10:00") &&
                    find("00:10:00")->parent()->parent() == clickArea);

        followHand(*this);
        EXPECT_EQ(sent(), std::string("action&key=") + each.key);
        // The answer to the action sets the clock to 3600, and the guide goes on to the maid's
        // speech, for example from 4002 to 4003.
        reply(std::string(R"({"key": ")") + each.key + R"(", "palace": {")" + each.clock + R"(": "3600"}})");
        EXPECT_EQ(step(), each.copyStep + 1);
        EXPECT_TRUE(shows("bg.newhandbg01"));
    }
}

TEST_F(GuideTest, AWorkshopThatCannotYieldEndsTheGuide) {
    struct Case {
        const char *home, *palace;
    };
    // In the first case the clock is at 0 but the fifth value of e is 31; in the second the clock
    // is -1. Either way the guide must end, as its tap would lead nowhere.
    for (const Case& each : {Case{R"({"step": "10", "cul": {"e": [1, 1, 1, 1, 31, 1]}})", R"({"ct5": "0"})"},
                             {R"({"step": "10"})", R"({"ct5": "-1"})"}}) {
        SCOPED_TRACE(each.palace);
        signIn(each.home);
        followHand(*this);
        EXPECT_EQ(sent(), "palace");
        reply(std::string(R"({"palace": )") + each.palace + "}");
        EXPECT_EQ(step(), 0);
        EXPECT_TRUE(shows("scene.scenebuild405") && canTap("menu.menubtn1"));
    }
}

TEST_F(GuideTest, OnlyTheThirdMembersChainKeepsTheLevelUpAwardOpen) {
    struct Case {
        const char* stage;
        int firstStep;
        bool awardStays;
    };
    for (const Case& each : {Case{"5", 2001, false}, {"7", 2008, true}}) {
        SCOPED_TRACE(each.stage);
        signIn();
        // Sent directly, so that a request is open for the reply that brings the new stage and the
        // level-up together.
        FuncSetData::sendAction(rt(), Query::key("g5"), 1);
        reply(std::string(R"({"step": ")") + each.stage +
              R"(", "uplvl": "3", "cub": {"l": "3"}, "pgain": {"e": "90"}})");
        tap("前往");
        EXPECT_EQ(step(), each.firstStep);
        EXPECT_EQ(showsUnderTheVeil("前往"), each.awardStays);
        followHand(*this);
        EXPECT_EQ(step(), each.firstStep + 1);
        // Asked again one step on, so that an award closed late, at 2002 or 2009, would be noticed
        // too.
        EXPECT_EQ(showsUnderTheVeil("前往"), each.awardStays);
    }
}

TEST_F(GuideTest, TheTeamCopyTappedOverTheCampaignShowsTheTeamAtHome) {
    signIn(R"({"taskdes": {"ts": [{"b": "1", "n": "初入宫门", "c": "102004,教习嬷嬷", "m": "1001"}]}})");
    tap("menu.menubtn1");
    tap("副本");
    reply(R"({"task": {"t": "2", "a": "1", "p": "6", "l": "20,30,40,50", "c": "1,1",
                       "ps": [{"b": 1, "ts": [{"i": "10001", "s": "0"}]}]}})");
    tap("bg.attackbgname", -1);
    tap("挑战本回");
    // The map has hidden home, and the win's level-up leads into the chain that leaves the result open.
    reply(R"({"key": "b1", "pbattle": {"us": [], "ps": [{"es": [], "ts": []}]},
              "point": {"n": "3", "e": "40", "s": "0", "p": "2", "cs": [], "ts": []},
              "step": "7", "uplvl": "3", "cub": {"l": "3"}})");
    waitFor("前往");
    tap("前往");
    ASSERT_EQ(step(), 2008);

    // Step 2008 is a tap without a request; 2009 points at the team's empty slot at home.
    followHand(*this);
    EXPECT_EQ(step(), 2009);
    // Beneath the result, which stays open, home shows the team, with the slot that the step points at.
    EXPECT_TRUE(showsUnderTheVeil("选择人物", rt().win_Result_Ctrl.screen()));
}

TEST_F(GuideTest, ALevelGainedWithinAChainLeadsIntoTheNextOne) {
    signIn(R"({"step": "10"})");
    followHand(*this);
    reply(R"({"palace": {"ct5": "0"}})");
    followHand(*this);
    // This one reply answers step 4002 and raises the stage to 11. The guide must therefore skip
    // 4003 and, once the award is tapped away, start the chain at 4011.
    reply(R"({"key": "k6", "palace": {"ct5": "600"}, "step": "11", "uplvl": "6", "cub": {"l": "6"},
              "pgain": {"e": "90"}})");
    tap("前往");
    EXPECT_EQ(step(), 4011);
}

}  // namespace
