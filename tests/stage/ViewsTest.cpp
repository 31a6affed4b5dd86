/*
 * Builds views from the toolkit's factory functions, puts them on a stage with `show`, and checks
 * what a player would see: pictures by resource name, label texts, positions and widths. Most
 * tests walk a table of inputs and expected results. The inputs mix numbers, digit strings and
 * unusable values, because the factories take loosely typed `Value`s. Positions and widths are in
 * layout units, so moving a picture or changing a slot width means updating the numbers here.
 */
#include "core/records/Reward.h"
#include "stage/ViewFixture.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/RewardLists.h"
#include "toolkit/views/Scenery.h"
#include "toolkit/views/Stars.h"

using namespace FuncGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ViewsTest : public ViewFixture {
protected:
    // An empty bar has no visible area, so `find` would return null for it. Giving 0 instead lets
    // the bar tests compare an empty bar with an expected width like any other.
    double widthOf(std::string_view picture) const { return shows(picture) ? find(picture)->width() : 0; }
};

TEST_F(ViewsTest, StarsComeInTiersOfFive) {
    // A multiple of five fills its own tier instead of opening the next: 10 lights five stars of
    // tier 2, and 11 lights one of tier 3. Zero and negative levels stay in tier 1 with nothing
    // lit, and the string "6" counts like the number.
    const struct {
        Value level;
        std::string tier;
        int lit;
    } cases[] = {{0, "1", 0}, {-3, "1", 0}, {5, "1", 5}, {"6", "2", 1}, {10, "2", 5}, {11, "3", 1}};
    for (const auto& [level, tier, lit] : cases) {
        show(getStarBigById(level));
        EXPECT_EQ(count("icon.iconstar" + tier), lit) << level.text();
        // The unlit stars take the colour of the same tier and make up the row of five, so level 6
        // shows one `iconstar2` and four `iconstarg2`.
        EXPECT_EQ(count("icon.iconstarg" + tier), 5 - lit) << level.text();
    }
}

// The number is aligned to end at x 100 with 15 units a character: four characters start at 100 -
// 4 * 15 = 40. The dot uses up the slot at 55, which is why the 0 stands at 70 and not beside the
// 3.
TEST_F(ViewsTest, DigitsKeepTheirSlots) {
    show(FuncNum::getNumsR(FuncNum::kBigCount, "3.05", {100, 0}));
    EXPECT_EQ(placeOf("num.num1_3").x, 40);
    EXPECT_EQ(placeOf("num.num1_0").x, 70);
    EXPECT_EQ(placeOf("num.num1_5").x, 85);
    // The digits drawn are capped at 20, so an enormous number cannot create a picture for each of
    // its characters.
    EXPECT_EQ(FuncNum::getNumsL(FuncNum::kDamage, std::string(100000, '9'))->children().size(), 20u);
}

TEST_F(ViewsTest, TheGradeChoosesFrameBadgeAndCloud) {
    // The cases sit on the edges of the frame ranges. Grades 7 to 12 run from frame 01 to 06 with
    // the cloud, 13 starts again at frame 01 without it, and 19 has neither a frame nor a badge,
    // so both become the null icon.
    const struct {
        int grade;
        const char *frame, *badge;
        bool cloud;
    } cases[] = {{7, "bg.cardbgb01", "bg.lvbg07", true},
                 {12, "bg.cardbgb06", "bg.lvbg12", true},
                 {13, "bg.cardbgb01", "bg.lvbg13", false},
                 {19, "icon.iconnull", "icon.iconnull", false}};
    for (const auto& [grade, frame, badge, cloud] : cases) {
        show(getCardInfoBig(rt, CardKind::Character, {.templateId = 102001, .level = 1, .grade = grade}));
        EXPECT_TRUE(shows(frame) && shows(badge)) << grade;
        EXPECT_EQ(shows("bg.lvbgbcloud"), cloud) << grade;
        // The count must be exactly one or none: the first frame may not also lie beneath the
        // frame of another grade.
        EXPECT_EQ(count("bg.cardbgb01"), grade == 7 || grade == 13 ? 1 : 0) << grade;
    }
}

TEST_F(ViewsTest, AGradeThatIsNoneTakesTheEmptyBadge) {
    // Zero, negative, empty, non-numeric and null grades mean "no grade" and get badge 00. That
    // differs from a grade past the end, such as 19 in the test above, which gets the null icon.
    for (const Value& grade : {Value(0), Value(-3), Value(""), Value("abc"), Value()}) {
        show(getCard(rt, TeamSlot::Filled, {.templateId = 102001, .level = 1, .grade = grade}));
        EXPECT_TRUE(shows("bg.lvbg00")) << grade.text();
        EXPECT_FALSE(shows("icon.iconnull")) << grade.text();
    }
}

TEST_F(ViewsTest, OnlyTheTeamSlotDrawsALevelAndStarsOfZero) {
    // Level, stars and the in-use mark are the text "0", which a plain check for an empty string
    // would take as present. The grade is a real 1, yet the small card must draw no badge here.
    const CardFace blank{.templateId = 102001, .level = "0", .stars = "0", .grade = 1, .inUse = "0"};
    show(getCardSmall(rt, CardKind::Character, blank));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(shows("bg.lvbg01") || shows("icon.iconstarsg1") || shows("icon.iconuse"));

    show(getCard(rt, TeamSlot::Filled, blank));
    // The filled team slot keeps its layout for the same card: the level turns into "--" and the
    // five unlit stars stay.
    EXPECT_THAT(texts(), ElementsAre("--"));
    EXPECT_EQ(count("icon.iconstarsg1"), 5);
}

TEST_F(ViewsTest, ABarIsFilledByItsPairAndEmptyWithoutAMaximum) {
    // The full bar is 158 wide, so 1/3 fills 52.67 and leaves 105.33. Above the maximum the filled
    // bar grows past its frame (6/4 gives 237) while the remainder stops at 0. The share is capped
    // at 16, hence 1600% and 16 * 158 = 2528 for the huge pair. Without a usable maximum even the
    // remainder is 0.
    const struct {
        const char *pair, *percentage;
        double filled, remaining;
    } cases[] = {{"1/3", "33.33%", 52.67, 105.33},
                 {"0/5", "0.00%", 0, 158},
                 {"5/5", "100.00%", 158, 0},
                 {"6/4", "150.00%", 237, 0},
                 {"-1/5", "0.00%", 0, 158},
                 {"3/0", "0.00%", 0, 0},
                 {"3", "0.00%", 0, 0},
                 {"99999999999/1", "1600.00%", 2528, 0}};
    for (const auto& [pair, percentage, filled, remaining] : cases) {
        SCOPED_TRACE(pair);
        show(getBossHp(pair));
        EXPECT_THAT(texts(), ElementsAre(percentage));
        EXPECT_NEAR(widthOf("bg.cardexpbarred"), filled, 0.01);
        // Both views draw their bar with the same picture, but `getRobNum` gives it the part that
        // is left, so the two widths add up to 158 for shares from 0 to 1.
        show(getRobNum(pair));
        EXPECT_NEAR(widthOf("bg.cardexpbarred"), remaining, 0.01);
    }
}

TEST_F(ViewsTest, ZeroShowsAsACountOfABigItemAndAsAVipLevel) {
    // A count of "0" is drawn, while a count that was not given leaves out the cross as well. The
    // chip view differs: there a "0" hides the count.
    show(getItemBig(rt, {10001, "0"}));
    EXPECT_TRUE(shows("icon.iconx") && shows("num.num1_0"));
    show(getItemBig(rt, {10001}));
    EXPECT_FALSE(shows("icon.iconx"));
    show(getItemChipBig(rt, {102001, "0"}));
    EXPECT_FALSE(shows("icon.iconx"));
    show(getInfo(1, "0/10", "0", "沈棠", {}));
    EXPECT_TRUE(shows("num.num6_0"));
}

TEST_F(ViewsTest, ASignInAwardReadsItsFieldsByKind) {
    // Gold and silver carry a bare amount, cut down and not rounded: 19999 reads 1万 and 9999.9
    // reads 9999. The other kinds pack their fields with commas: a card has its grade third (8
    // gives `lvbg08`) and its name last, while fragments and items have id, count and name.
    const struct {
        AwardKind kind;
        Value fields;
        const char *name, *picture, *mark;
    } cases[] = {
        {AwardKind::Gold, "19999", "1万金币", "item.items50001", "num.num1_1"},
        {AwardKind::Silver, "9999.9", "9999银币", "item.items50002", "num.num1_1"},
        {AwardKind::Card, "201001,6,8,12,0,2,青锋剑", "青锋剑", "equip.equip201001s", "bg.lvbg08"},
        {AwardKind::Fragment, "102001,4,兰贵人", "兰贵人", "char.chargray", "num.num1_4"},
        {AwardKind::Item, "20001,7,培养丹", "培养丹", "item.items20001", "num.num1_7"},
    };
    for (const auto& [kind, fields, name, picture, mark] : cases) {
        show(getSignAwardMc(rt, kind, fields.split()));
        EXPECT_TRUE(shows(name) && shows(picture) && shows(mark)) << name;
    }
}

TEST_F(ViewsTest, RewardsListItemsFirstThenCardsBackwards) {
    // The order on screen is items 20001, 102007, 20002, then the cards from last to first:
    // 301001, 102001. Ids and types come both as strings and as numbers, and both must work.
    const Value cards =
        json(R"([{"t": "1", "i": "102001", "a": "12,3,8,1"}, {"t": 3, "i": 301001, "a": ""}])");
    const Value items = json(R"([{"t": 1, "i": 20001}, {"t": "10", "i": 102007}, {"t": 1, "i": 20002}])");

    show(getItemList(rt, Reward::listOf(cards, items)));
    // Tiles are 140 apart, so the unchecked item 20002 takes x 298 and the first card follows at
    // 438. The card's "12,3,8,1" supplies its level 12 and its three stars.
    EXPECT_EQ(placeOf("item.items20001"), (Point{18, 14}));
    EXPECT_EQ(placeOf("char.chargray"), (Point{158, 14}));
    EXPECT_EQ(placeOf("skill.skill301001s"), (Point{438, 14}));
    EXPECT_EQ(placeOf("char.char102001s"), (Point{578, 14}));
    EXPECT_THAT(texts(), ElementsAre("12", "1.0"));
    EXPECT_EQ(count("icon.iconstars1"), 3);

    show(getGiftList(rt, Reward::listOf(cards, items)));
    // The gift list steps by 190 and wraps after four tiles: index 3 lands at 18 + 3 * 190 = 588,
    // and index 4 starts the second row at y 199.
    EXPECT_EQ(placeOf("skill.skill301001s"), (Point{588, 14}));
    EXPECT_EQ(placeOf("char.char102001s"), (Point{18, 199}));

    // A value that is not a list counts as an empty list and not as one reward.
    EXPECT_THAT(getGiftList(rt, Reward::listOf({}, "no list"))->children(), IsEmpty());
}

TEST_F(ViewsTest, AGateStandsOnItsMapAndShowsItsState) {
    EXPECT_EQ(show(getAttackBuild(rt, {"1010", 3, 2, "初入宫门"})).position(), (Point{510, 420}));
    EXPECT_THAT(texts(), ElementsAre("第 4 回"));
    show(getAttackBuild(rt, {1002, 4, 0, "初入宫门", GateState::Next}));
    EXPECT_TRUE(shows("初入宫门") && shows("icon.iconsword"));
    show(getAttackBuild(rt, {1002, 4, 0, "初入宫门", GateState::Locked}));
    EXPECT_THAT(texts(), IsEmpty());

    // Map ids without a layout of their own fall back to a default set of places. The cases are a
    // gap, the id just past 1010, and a number far outside the range of an integer.
    for (const double unknownMap : {999.0, 1011.0, -1e300}) {
        EXPECT_EQ(getTaskMapBuildZoneById(unknownMap)[4], (Point{461, 110}));
    }
}

TEST_F(ViewsTest, APackageWithoutAHandleYetGivesPlaceholdersAndSaysSo) {
    const RootBase& bare = stage().add(std::make_shared<RootBase>());
    const struct {
        // The lookups are stored as functions so that they run inside the loop, while that case's
        // `CapturedLog` is listening, and not while the table is being built.
        std::function<std::string()> nameOfLookup;
        const char *placeholder, *line;
    } cases[] = {
        {[&] { return getCharCardById(bare, CardPicture::Small, 1001)->name(); }, "com.icon.iconnull",
         "itemName:com.char.char1001s er:no such symbol"},
        {[&] { return getLvBgById(bare, "7")->name(); }, "com.icon.iconnull",
         "imagesName:com.bg.lvbg07 er:no such symbol"},
        {[&] { return getFightCardById(bare, "fight.102001_stand")->name(); }, "com.icon.nullClip",
         "actionName:com.fight.102001_stand er:no such symbol"},
        {[&] { return getSoundCardById(bare, "sound.bgmusic1") ? "a sound" : ""; }, "",
         "soundName:com.sound.bgmusic1 er:no such symbol"},
    };
    for (const auto& [nameOfLookup, placeholder, line] : cases) {
        const CapturedLog log;
        EXPECT_EQ(nameOfLookup(), placeholder);
        // `ElementsAre` with one entry also demands that a failed lookup is reported exactly once.
        EXPECT_THAT(log.missingSymbols(), ElementsAre(line));
    }
}

TEST_F(ViewsTest, AbsurdValuesStillGiveASmallView) {
    // The same odd value goes into every field at once: null, numbers beyond the integer range,
    // text made of separators, and a nested list.
    for (const Value& odd : {Value(), Value(1e300), Value(-1e300), Value("甲,/"), json("[[1]]")}) {
        const CardFace card{odd, odd, odd, odd, odd, odd, odd};
        for (const View& view :
             {getCardSmall(rt, cardKindOf(odd), card), getCardInfoSmall(rt, CardKind::Character, card),
              getCardInfoBig(rt, CardKind::Equipment, card), getCard(rt, TeamSlot::Filled, card),
              getItemBig(rt, {odd, odd, odd}),
              getSignAwardMc(rt, static_cast<AwardKind>(odd.toInt()), odd, odd),
              getFightHp(rt, odd, odd, odd), getInfo(odd, odd, odd, odd, odd)}) {
            EXPECT_LT(show(view).width(), 500) << odd.json();
            // Building a view does not draw it; asking for the frame also runs the drawing code on
            // the odd values.
            EXPECT_THAT(stage().frame(kLayout), testing::Not(IsEmpty()));
        }
    }
}

}  // namespace
