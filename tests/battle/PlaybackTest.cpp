/*
 * Plays scripted fight records through the client and checks what the field shows. A gate is asked
 * for, a reply brings a record made of rounds of actions, and the test clock runs until a named
 * picture or text appears. Most records start with a round of four entries, put the actions under
 * test in the second round and end on a speech, which holds the field still until it is tapped.
 */
#include "battle/BattleTest.h"
#include "core/net/Request.h"

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::string kEntries =
    R"([{"e": 1, "f": 101}, {"e": 1, "f": 102}, {"e": 1, "f": 201}, {"e": 1, "f": 202}])";
/// Holds the playback still, so that the field can be looked at.
const std::string kSpeech = R"({"e": 4, "f": 101, "y": "且慢"})";

class PlaybackTest : public BattleTest {
protected:
    void askForGate() {
        openMap("1,0", "00000");
        tap("第 1 回");
        tap("挑战本回");
        sent();
    }

    // The reply text supplies the outer braces, since record() yields a member of an object and
    // not a whole one. The request has to be out first, hence askForGate().
    void play(const std::string& rounds) {
        askForGate();
        reply(R"({"key": "b1", "point": {"n": 3}, )" + record(rounds) + "}");
    }

    void playAfterEntries(const std::string& actions) { play("[" + kEntries + ",[" + actions + "]]"); }

    // Bars count in order of entry: 0 and 1 belong to 101 and 102, 2 and 3 to 201 and 202. An
    // untouched bar is 80 wide, and 25 points of damage take 20 off it.
    double barWidth(int nth) const { return find("bg.bloodgreen", nth)->width(); }
    void expectResult() { EXPECT_TRUE(waitFor("fight.fight_victory3")); }
};

// Two zeros on screen are the two names, so an honour drawn as zero would raise the count. With an
// empty foe name the gate's title takes its place and one zero is left.
TEST_F(PlaybackTest, ANameOfZeroIsANameButAnHonourOfZeroIsNone) {
    struct Case {
        const char* foeName;
        int zeros;
        bool showsGate;
    };
    for (const Case& each : {Case{R"("0")", 2, false}, {"0", 2, false}, {R"("")", 1, true}}) {
        SCOPED_TRACE(each.foeName);
        askForGate();
        rt().oCub.set("n", "0");
        rt().oCub.set("c", "0");
        std::string fight = record();
        // Goes in right behind the first brace; the trailing comma needs the record to have
        // members of its own.
        fight.insert(fight.find('{') + 1, R"("fn": )" + std::string(each.foeName) + R"(, "fh": 0, )");
        reply(R"({"key": "b1", "point": {"n": 3}, )" + fight + "}");
        EXPECT_EQ(count("0"), each.zeros);
        EXPECT_EQ(shows("第 1 幕  第 1 回"), each.showsGate);
        EXPECT_FALSE(shows("bg.arenatitlehonor"));
    }
}

// The target text names 201 and 202, yet bar 2 falls from 80 to 60 while bar 3 stays at 80.
// Numbers sent as strings have to work like plain ones here.
TEST_F(PlaybackTest, EntriesSlideInTogetherAndAnAttackHitsOnlyItsFirstTarget) {
    playAfterEntries(R"({"e": "2", "f": "102", "t": "201,25,1;202,99,0"},)" + kSpeech);
    EXPECT_TRUE(shows("action.startpk"));
    EXPECT_TRUE(shows("第 1 幕  第 1 回"));
    EXPECT_FALSE(shows("btn.btnbreak"));

    waitFor("fight.102001_run");
    EXPECT_EQ(count("fight.102001_run") + count("fight.102007_run"), 4);
    EXPECT_EQ(placeOf("fight.102001_run"), (Point{55, 330}));
    EXPECT_EQ(placeOf("fight.102007_run"), (Point{905, 330}));
    EXPECT_EQ(find("fight.102007_run")->scaleX(), -1);

    waitFor("fight.102001_attack2");
    EXPECT_EQ(placeOf("fight.102001_attack2"), (Point{555, 330}));
    // Fog belongs to one camp: two patches while everybody stands, one after each camp has lost a
    // fighter.
    EXPECT_EQ(count("fight.fightfogMC"), 2);

    waitFor("且慢");
    EXPECT_TRUE(shows("icon.iconcrit"));
    EXPECT_TRUE(shows("num.num5_2") && shows("num.num5_5"));
    EXPECT_EQ(barWidth(2), 60);
    EXPECT_EQ(barWidth(3), 80);
    EXPECT_EQ(placeOf("fight.102001_stand", 1), (Point{220, 420}));

    wait(60000);
    tap("且慢");
    // With the next wait this brackets the closing of the fight window between 1900 and 2100 after
    // the tap.
    wait(1900);
    EXPECT_TRUE(rt().win_Fight_Ctrl);
    wait(200);
    EXPECT_FALSE(rt().win_Fight_Ctrl);
    expectResult();
}

// 777 never entered and must be passed over without ending the target list. The negative amount
// heals: 101 goes from 80 to 100, above the starting width, while 50 points bring 102 down to 40.
TEST_F(PlaybackTest, AFoesSkillLandsMirroredOnTheOwnCampAndHitsEveryTarget) {
    playAfterEntries(R"({"e": 3, "f": 202, "s": 304001, "t": "102,50,0;777,5,0;101,-25,0"},)" + kSpeech);
    waitFor("skill.name104");
    EXPECT_TRUE(shows("action.skillreleaseRMC"));
    EXPECT_TRUE(canTap("btn.btnbreak"));
    waitFor("fight.skill_101004");
    EXPECT_EQ(placeOf("fight.skill_101004"), (Point{255, 330}));
    EXPECT_EQ(find("fight.skill_101004")->scaleX(), -1);
    EXPECT_TRUE(heard("skill101004_101"));
    waitFor("且慢");
    EXPECT_EQ(barWidth(0), 100);
    EXPECT_EQ(barWidth(1), 40);
}

// 201 is hit again within the same skill and once more by a later attack, so two death cries for
// two fallen fighters show that a repeated blow does not replay the fall.
TEST_F(PlaybackTest, AFighterDiesAndDropsOnce) {
    playAfterEntries(
        R"({"e": 3, "f": 101, "s": 301001, "t": "201,100,0;201,7,0"}, {"e": 2, "f": 101, "t": "201,7,0"},
                        {"e": 2, "f": 202, "t": "102,100,0"},)" +
        kSpeech);
    waitFor("且慢");
    EXPECT_THAT(audio.effects, Contains("nandeath").Times(2));
    EXPECT_TRUE(shows("fight.102007_death") && shows("fight.102001_death"));
    EXPECT_FALSE(shows("F201"));
    EXPECT_EQ(count("fight.fightfogMC"), 1);
    // 30 silver, no experience, one card and no item.
    EXPECT_EQ(count("num.num1_3"), 1);
    EXPECT_EQ(count("num.num1_1"), 1);
    // One zero ends the 30, the others are the experience and the item.
    EXPECT_EQ(count("num.num1_0"), 3);
}

// Five broken actions and 9995 of an unknown kind make 10000, after an empty round and a number in
// place of a round. A log line per action would flood the log.
TEST_F(PlaybackTest, UnplayableActionsAreSkippedWithOneLogLine) {
    std::string actions =
        R"({"e": 2, "f": 101, "t": "205,9,0"}, {"e": 3, "f": 101}, {"e": 4, "f": 9}, 7, null)";
    // As many as a reply's list keeps.
    for (int more = 0; more < 9995; ++more)
        actions += R"(,{"e":9})";
    play("[[], 5, [" + actions + "]]");
    expectResult();
    EXPECT_THAT(log.problems, SizeIs(1));
}

// 201 is attacked before its own entry in the same round, later fells itself and is told to act
// again. Waiting for such a fighter to be ready would never end.
TEST_F(PlaybackTest, AFighterThatActsOrFallsWhileStillEnteringDoesNotStallIt) {
    play(R"([[{"e": 1, "f": 101}], [], [{"e": 2, "f": 101, "t": "201,1,0"}, {"e": 1, "f": 201}], [],
             [{"e": 2, "f": 201, "t": "201,500,0"}, {"e": 2, "f": 201, "t": "101,1,0"}, {"e": 1, "f": 102}]])");
    expectResult();
}

TEST_F(PlaybackTest, MissingArtDoesNotStallIt) {
    askForGate();
    reply(R"({"key": "b1", "point": {"n": 3}, "pbattle": {"us": [{"b": 100, "c": 5}, {"b": 99}], "ps": [{
        "es": [{"b": 200, "h": "x"}], "ts": [[{"e": 1, "f": 200}, {"e": 3, "f": 200, "s": "", "t": "100,-99999999999999999999"}]]}]}})");
    expectResult();
}

TEST_F(PlaybackTest, ARecordWithoutCampsGoesStraightToTheEnd) {
    askForGate();
    reply(R"({"key": "b1", "point": {"n": 3}, "pbattle": {"us": []}})");
    EXPECT_FALSE(shows("action.startpk"));
    expectResult();
}

TEST_F(PlaybackTest, WithoutAnOutcomeTheCallerShowsAgain) {
    askForGate();
    skipToResult("b1", R"("stat": "")");
    EXPECT_FALSE(rt().win_Result_Ctrl);
    EXPECT_EQ(toast(), "未能获取战斗结果！");
    EXPECT_TRUE(canTap("第 1 回"));
}

TEST_F(PlaybackTest, NothingRunsAfterASkip) {
    playAfterEntries(R"({"e": 2, "f": 101, "t": "201,100,0"})");
    waitFor("fight.102001_attack2");
    tap("btn.btnbreak");
    tapBeside();
    // Cleared after the skip, so that a sound heard from here on can only come from playback that
    // went on running.
    audio.effects.clear();
    wait(10000);
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_FALSE(rt().win_Result_Ctrl);
    EXPECT_TRUE(canTap("第 1 回"));
}

TEST_F(PlaybackTest, EachFightTypeHasItsOwnTrimmings) {
    const struct {
        FightKind kind;
        bool fog, campaignControls, skip;
    } kCases[] = {
        {FightKind::Campaign, true, true, true},   {FightKind::GuildBoss, true, false, true},
        {FightKind::WorldBoss, true, false, true}, {FightKind::Arena, false, false, true},
        {FightKind::FlagWar, false, false, true},  {FightKind::Story, false, false, false},
    };
    signIn();
    for (const auto& [kind, fog, campaignControls, skip] : kCases) {
        SCOPED_TRACE(static_cast<int>(kind));
        rt().currentFightType = kind;
        FuncSetData::sendAction(rt(), Query::key("m4"), 999);
        reply(R"({"key": "m4", )" + record("[" + kEntries + ",[" + kSpeech + "]]") + "}");
        waitFor("且慢");
        EXPECT_EQ(shows("fight.fightfogMC"), fog);
        EXPECT_EQ(shows("action.iconsilverMC"), campaignControls);
        EXPECT_EQ(shows("btn.btnauto"), campaignControls);
        EXPECT_EQ(shows("btn.btnbreak"), skip);
        EXPECT_EQ(shows("bg.arenatitleleft"), skip);
    }
    // Relies on the story fight being the last row, with its speech still up.
    tap("且慢");
    EXPECT_FALSE(rt().win_Fight_Ctrl || rt().win_Result_Ctrl);
    EXPECT_TRUE(rt().game_Story_Ctrl);
}

}  // namespace
