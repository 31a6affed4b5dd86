/*
 * Walks the card improvement screens with scripted replies, comparing the requests sent and what
 * is drawn. The path runs from home through the hub's list to a card's first tab, from which tests
 * open other tabs, the feed picker or the switch dialog. Taking sent() also empties the request
 * log, so a comparison covers what went out since the last one, and an empty string proves that
 * nothing did.
 */
#include "cards/CardsFixture.h"
#include "core/Navigation.h"

namespace {

// The first list gives what a step costs: 12 stones, 3000 silver, 80 gold, the item's picture, 8
// stones owned and their name, drawn as 8/12. In the second, the first value is the gain on 10,
// shown as 10+1, and the fourth the gain on 40, shown as 40 + 4.
const std::string kNeed = R"("mn": "12,3000,80,20002,8,进化石,2", "mv": "1,2,3,4,5,6", "atk": 10, "str": 40)";

class ImprovementTest : public CardsFixture {
protected:
    /// The record of card 1 under `key`, as the reply to a fetch or, with `action`, to an action.
    void replyWithTab(const std::string& key, const std::string& changes = "",
                      const std::string& action = "") {
        // The comma is added only for real changes, as card() parses them as JSON. They follow the
        // default, so a test that passes "up": 0 relies on the later of two equal names winning.
        reply(R"({"key": ")" + action + R"(", ")" + key + R"(": )" +
              card(1, R"("up": 1)" + (changes.empty() ? "" : "," + changes)) + "}");
    }
    /// From home through the hub's list to the first tab of card 1.
    void improve(int kind, const std::string& changes = "", std::string_view home = "{}") {
        // Takes kinds 1 to 3; another value would index outside the array. Equipment and skills
        // share the key of their first tab, characters have their own.
        signIn(home);
        tapAll({MenuButtons::kImprove, std::array{"人物", "装备", "技能"}[kind - 1]});
        EXPECT_EQ(sent(), "card&a=" + std::to_string(kind));
        replyWithCards(kind, cards(1, 3));
        tap("卡1");
        const std::string key = kind == 1 ? "boostpa" : "boostqa";
        EXPECT_EQ(sent(), key + "&a=1");
        replyWithTab(key, changes);
    }
    void openTab(const char* caption, const std::string& key, const std::string& changes = "") {
        // The last match is the tab: a page's main button can carry the same caption, and a plain
        // tap reaches that button first.
        tap(caption, -1);
        EXPECT_EQ(sent(), key + "&a=1");
        replyWithTab(key, changes);
    }
    void openFeedPicker(const std::string& candidates) {
        // The empty feed slot has no caption to tap, so it is reached by position. The expected
        // request fits characters only; skills ask with another kind.
        tapAt({490, 125});
        EXPECT_EQ(sent(), "cardeat&a=1&c=102001");
        replyWithCards(1, candidates, "cardeat");
    }
};

// A gate of 30 is open and marked as new, one of 31 is shut and leaves a shadow. Lists are kept
// per kind: coming back to the skills sends no request.
TEST_F(ImprovementTest, TheHubGatesEquipmentAndCachesEachKind) {
    signIn(R"({"cul": {"h": [30, 31, 1]}})");
    tap(MenuButtons::kImprove);
    EXPECT_FALSE(shows("装备"));
    EXPECT_EQ(count("action.shadownpc"), 1);
    EXPECT_EQ(placeOf("icon.iconnew").x, 200);

    tap("技能");
    reply(R"({"card": {"a": 3, "b": 2, "ts": [)" + cards(1, 2) + "]}}");
    EXPECT_TRUE(shows("当前卡牌数量：2"));
    EXPECT_EQ(placeOf("btn.btnblack"), (Point{640, 555}));
    EXPECT_FALSE(shows("装备") || canTap("技能"));
    sent();
    tap("人物");
    EXPECT_EQ(sent(), "card&a=1");
    replyWithCards(1, card(7, R"("t": 1)"));
    EXPECT_TRUE(canTap("卡7"));
    tap("技能");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("卡2"));
}

// The tab behind the shut gate is gone, but its neighbour does not move up into the gap.
TEST_F(ImprovementTest, GatedTabsLeaveTheirPlaceEmpty) {
    improve(1, "", R"({"cul": {"h1": [1, 1, 1, 31, 30, 1]}})");
    EXPECT_FALSE(shows("升星"));
    EXPECT_EQ(placeOf("修为").x, 190);
    EXPECT_EQ(count("icon.iconnew"), 1);
    EXPECT_FALSE(canTap("培养", -1));
}

// The cap is ten times the product of the two figures: 3 and 1.6 give 48. For 7 and 1.15 the exact
// 80.5 goes up to 81, while binary 1.15 lies slightly below its decimal value and could end at 80.
// Text that is no number counts as zero.
TEST_F(ImprovementTest, TheTrainingCapIsExact) {
    improve(1);
    for (const auto& [figures, bar] : {std::pair{R"("l": 3, "f": 1.6)", "9/48"},
                                       {R"("l": 30, "f": "1.25")", "9/375"},
                                       {R"("l": 7, "f": 1.15)", "9/81"},
                                       {R"("l": 7, "f": "none")", "9/0"}}) {
        tap("培养");
        replyWithTab("boostpa", figures + std::string(R"(, "mv": "9,1", "mu": "4,0")"), "l1");
        EXPECT_TRUE(shows(bar)) << bar;
        EXPECT_TRUE(shows("+ 4"));
        EXPECT_EQ(count("bg.traintrack"), 2);
    }
}

// A price of 50000 can be paid and 50001 cannot, which pins the player's silver at 50000. The two
// prices then change places, so that each button is seen both enabled and disabled.
TEST_F(ImprovementTest, TrainingNeedsTheSilverAndRoomToGrow) {
    improve(1, R"("mn": 50000, "mg": 50001)");
    EXPECT_FALSE(canTap("培养十次"));
    tap("培养");
    EXPECT_EQ(sent(), "action&key=l1&a=1&c=0");
    replyWithTab("boostpa", R"("mn": 50001, "mg": 9)", "l1");
    EXPECT_FALSE(canTap("培养"));
    tap("培养十次");
    EXPECT_EQ(sent(), "action&key=l1&a=1&c=1");
    replyWithTab("boostpa", R"("up": 0, "b": 1)", "l1");
    EXPECT_TRUE(shows("已经达到当前级别上限。") && canTap("分解"));
    EXPECT_FALSE(showsText("消耗"));
}

TEST_F(ImprovementTest, DecomposingReturnsToTheHubWithItsNewList) {
    improve(1, R"("b": 1)");
    EXPECT_FALSE(shows("培养十次"));
    tap("分解");
    EXPECT_TRUE(shows("您确认分解卡1卡牌吗？"));
    tap("确认");
    EXPECT_EQ(sent(), "action&key=l12&a=1");
    reply(R"({"key": "l12", "card": {"a": 1, "b": 2, "ts": [)" + cards(2, 3) + "]}}");
    EXPECT_TRUE(canTap("卡2") && shows("当前卡牌数量：2"));
    EXPECT_FALSE(shows("卡1"));
}

// Opened from the home scene without a card id, so the request carries none. The new card list in
// the reply must not lead to the hub here; the scene that opened the page comes back.
TEST_F(ImprovementTest, DecomposingShowsAnyOtherCallerAgain) {
    signIn();
    Open::improvement(rt(), rt().main_Scene_Ctrl, CardKind::Character, {});
    EXPECT_EQ(sent(), "boostpa");
    replyWithTab("boostpa", R"("b": 1)");
    tapAll({"点击更换", "分解", "确认"});
    EXPECT_EQ(sent(), "action&key=l12&a=1");
    reply(R"({"key": "l12", "card": {"a": 1, "ts": []}})");
    EXPECT_TRUE(canTap("兰贵人"));
}

TEST_F(ImprovementTest, DevouringSendsThePicksAndThenTheServersOwnList) {
    improve(1);
    openTab("吞噬", "boostpb");
    EXPECT_EQ(count("+0"), 4);
    tap("吞噬");
    EXPECT_EQ(toast(), "请选择要吞噬的卡牌！");
    outwaitToast();

    // The card being improved and the one marked "t": 1 are not offered as feed.
    openFeedPicker(cards(1, 4) + "," + card(5, R"("t": 1)"));
    EXPECT_FALSE(shows("卡1") || shows("卡5"));
    tap("确认");
    EXPECT_EQ(toast(), "请选择卡牌！！");
    outwaitToast();
    // The second tap on 卡3 takes it back, which leaves 2 and 4.
    tapAll({"卡2", "卡3", "卡4", "卡3"});
    EXPECT_EQ(placeOf("bg.cardbgrt01"), (Point{106, 99}));
    tap("确认");
    EXPECT_EQ(sent(), "boostpb&a=1&b=2,4");

    // The server returns the picks in another order, and the devour request must repeat that
    // order, not the one of the taps.
    replyWithTab("boostpb", R"("ui": "4,2", "uv": "80,1,0.5,200", "ts": [)" + cards(2, 3) + "]");
    EXPECT_EQ(count("char.charselectm"), 4);
    EXPECT_TRUE(shows("+0.5") && shows("icon.iconshine"));
    tap("吞噬");
    EXPECT_EQ(sent(), "action&key=l2&a=1&b=4,2");
    EXPECT_TRUE(rt().currentCardIds.empty());

    replyWithTab("boostpb", R"("up": 0)", "l2");
    tapAt({490, 125});
    EXPECT_EQ(sent(), "");
}

// A zero, as text or number, means no picks and must not be sent as a card id. Going to another
// tab and back fetches the record again for the second form.
TEST_F(ImprovementTest, AZeroOfPicksIsNothingToDevour) {
    improve(1);
    for (const char* picks : {R"("0")", "0"}) {
        openTab("吞噬", "boostpb", R"("ui": )" + std::string(picks));
        tap("吞噬");
        EXPECT_EQ(toast(), "请选择要吞噬的卡牌！") << picks;
        EXPECT_EQ(sent(), "") << picks;
        outwaitToast();
        openTab("培养", "boostpa");
    }
}

TEST_F(ImprovementTest, AZeroOfGainsShowsAllFourBoxes) {
    improve(1);
    for (const char* gains : {R"("0")", "0"}) {
        openTab("吞噬", "boostpb", R"("uv": )" + std::string(gains));
        EXPECT_EQ(count("+0"), 4) << gains;
        openTab("培养", "boostpa");
    }
}

// Ids 2 to 22 are 21 taps, so the last one is refused. Card 1 is not in the list, which puts 12
// and 22 at the start of the third and fifth row of five; the grid scrolls before both.
TEST_F(ImprovementTest, PicksStopAtTwentyAndThoseEatenMeanwhileAreDropped) {
    improve(1);
    openTab("吞噬", "boostpb");
    openFeedPicker(cards(2, 30));
    for (int id = 2; id <= 22; ++id) {
        if (id == 12 || id == 22) scroll(2);
        tap("卡" + std::to_string(id));
    }
    EXPECT_EQ(rt().currentCardIds.size(), 20);
    EXPECT_FALSE(rt().currentCardIds.contains(22));
    scroll(-4);
    EXPECT_EQ(count("bg.cardbgrt01"), 15);

    tapAll({"返回", "一键吞噬", "确认"});
    EXPECT_EQ(sent(), "action&key=l11&a=1");
    replyWithTab("boostpb", "", "l11");
    // The new list begins at 21, so the picks 2 to 20 fall away while 21 is still held and is sent
    // together with 22.
    openFeedPicker(cards(21, 30));
    tapAll({"卡22", "确认"});
    EXPECT_EQ(sent(), "boostpb&a=1&b=21,22");
}

// The long ids are 2^53 + 1 and 2^53 + 3, which a double cannot hold; a trip through one would
// change their last digit.
TEST_F(ImprovementTest, FeedIdsGoBackAsTheServerGaveThem) {
    // Written as raw text, so that the digits do not pass through the parsing and printing in
    // card().
    const auto longId = [](const char* id, const char* name) {
        return R"({"i": )" + std::string(id) + R"(, "c": 102001, "l": 5, "n": ")" + name +
               R"(", "a": 3, "t": 0})";
    };
    improve(1);
    openTab("吞噬", "boostpb");
    openFeedPicker(card(2, R"("i": "x2")") + "," + card(3, R"("i": "x3")") + "," +
                   longId("9007199254740993", "卡8") + "," + longId("9007199254740995", "卡9"));
    tapAll({"卡2", "卡3", "卡8", "卡9", "确认"});
    EXPECT_EQ(sent(), "boostpb&a=1&b=x2,x3,9007199254740993,9007199254740995");
}

TEST_F(ImprovementTest, TheGoldTickOutlastsARedrawButNotAChangeOfTab) {
    improve(1);
    openTab("进化", "boostpc", kNeed + R"(, "a": 12, "ul": "5")");
    EXPECT_EQ(colourOf("圣·一品"), 0xFF0000);
    EXPECT_EQ(colourOf("尊·六品"), 0x00CCCC);
    EXPECT_TRUE(shows("10+1") && shows("40 + 4") && shows("进化石：8/12\n银币：3000"));
    EXPECT_FALSE(shows("金币：80"));

    tapAll({"btn.checkbox", "进化"});
    EXPECT_EQ(sent(), "action&key=l3&a=1&c=1");
    replyWithTab("boostpc", kNeed, "l3");
    EXPECT_TRUE(shows("金币：80"));

    // A change of tab drops the tick, as the c=0 at the end shows, whereas the redraw after the
    // evolution kept it.
    openTab("升星", "boostpe", R"("mn": "5,1,2,102001,0,碎片,10", "ud": 7)");
    EXPECT_FALSE(showsText("道具来源"));
    tap("char.chargray");
    EXPECT_TRUE(showsText("攻-任务-第7幕掉落"));
    tap("char.chargray");
    EXPECT_FALSE(showsText("道具来源"));
    tap("升星");
    EXPECT_EQ(sent(), "action&key=l5&a=1&c=0");
}

// Gains of 6, 0, 30, 0, 0, 0 name two stats and skip the zeros. The pair 3,7 gives the stage and
// seven lit flames, and three unlit ones fill the row to ten.
TEST_F(ImprovementTest, CultivatingListsOnlyTheStatsThatGain) {
    improve(1);
    openTab("修为", "boostpd", R"("ma": "3,7", "mv": "6,0,30,0,0,0", "mc": 90, "mn": 20, "mblo": 777)");
    EXPECT_TRUE(shows("第 3 重") && shows("777") && shows("增益：攻击+6、生命+30") &&
                shows("修为：90\n所需修为：20"));
    EXPECT_EQ(count("icon.iconfire"), 7);
    EXPECT_EQ(count("icon.iconfireg"), 3);
    tap("进修");
    EXPECT_EQ(sent(), "action&key=l4&a=1&c=0");
}

// At level 9 with 10 required, the caption 进化 is found once: the tab is there, the button is not.
// At 18 the top grade is reached, so the limit message replaces the level hint even though a
// required level is still sent.
TEST_F(ImprovementTest, EquipmentHasItsOwnKeys) {
    improve(2, R"("d": "出战可升级")");
    EXPECT_TRUE(shows("出战可升级") && shows("num.num3_5") && shows("num.num3_6"));

    openTab("进化", "boostqb", kNeed + R"(, "l": "9", "ul": "10")");
    EXPECT_TRUE(shows("卡牌等级达到10级，可提升到三品。"));
    EXPECT_EQ(count("进化"), 1);
    openTab("升星", "boostqc", kNeed);
    EXPECT_FALSE(shows("item.items20002"));
    tapAll({"btn.checkbox", "升星"});
    EXPECT_EQ(sent(), "action&key=l8&a=1&c=1");
    reply("{}");
    openTab("进化", "boostqb", kNeed + R"(, "a": 17)");
    tap("进化");
    EXPECT_EQ(sent(), "action&key=l7&a=1&c=0");

    replyWithTab("boostqb", kNeed + R"(, "a": 18, "ul": "10")", "l7");
    EXPECT_TRUE(shows("尊·一品") && shows("已经达到当前级别上限。"));
    EXPECT_FALSE(showsText("可提升到"));
    EXPECT_EQ(count("进化"), 1);
}

TEST_F(ImprovementTest, SkillsDevourWithoutGrowth) {
    improve(3);
    EXPECT_FALSE(shows("进化"));
    openTab("吞噬", "boostqe", R"("ui": "2")");
    EXPECT_FALSE(shows("一键吞噬") || showsText("可增加成长"));
    tapAt({490, 125});
    EXPECT_EQ(sent(), "cardeat&a=3&c=102001");
    replyWithCards(3, card(2), "cardeat");
    tapAll({"卡2", "确认"});
    EXPECT_EQ(sent(), "boostqe&a=1&b=2");
    replyWithTab("boostqe", R"("ui": "2")");
    tap("吞噬");
    EXPECT_EQ(sent(), "action&key=l10&a=1&b=2");
}

TEST_F(ImprovementTest, TheSwitchKeepsTheTab) {
    improve(1);
    openTab("进化", "boostpc");
    tap("点击更换");
    EXPECT_FALSE(shows("分解"));
    tap("更换");
    EXPECT_FALSE(canTap("卡1"));
    tap("卡2");
    EXPECT_EQ(sent(), "boostpc&a=2");
    // The "empty" member drops the cached list of characters. Without it the second switch would
    // reuse that list, as the first one did, and send no request.
    reply(R"({"boostpc": )" + card(2) + R"(, "empty": ["card1"]})");
    EXPECT_TRUE(shows("卡2") && shows("icon.iconarrow"));

    tapAll({"点击更换", "更换"});
    EXPECT_EQ(sent(), "card&a=1");
    replyWithCards(1, cards(1, 2));
    EXPECT_TRUE(canTap("卡1"));
}

}  // namespace
