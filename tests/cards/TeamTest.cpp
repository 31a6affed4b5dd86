/*
 * Plays the server against a signed-in client to check the team window, the card picker and the
 * card detail. A test taps, takes the request from sent(), hands in a reply and then looks at the
 * screen or at the client's stored state. Reading sent() uses up the request, so a later empty
 * result proves that nothing more was asked. openMember() gives the common start: member 11 open
 * from the first slot, wearing card 31. The last test swaps the stored card list directly, to
 * check that the size of the display tree does not grow with the list.
 */
#include "cards/CardsFixture.h"

namespace {

class TeamTest : public CardsFixture {
protected:
    static std::string member(const std::string& gear = "") {
        // The fourth number in both xa and xb is 0, which gives the detail window an attribute of
        // zero to print beside the 120 against 100.
        return card(11, R"("n": "兰贵人", "a": 9, "e": "30/120", "max": 100, "atk": 321, "z": "{招募}可得",
                           "xa": "120,50,900,0,7,8", "xb": "100,50,800,0,7,8")" +
                            gear);
    }
    /// With a ring worn as the third equipment.
    void openMember(std::string_view home = "{}") {
        signIn(home);
        tap("兰贵人");
        EXPECT_EQ(sent(), "team");
        // The two empty strings hold the first two equipment places, so card 31 lands in the
        // third. Its m of 40 is what the picker's arrows are measured against.
        reply(R"({"team": [)" + member(R"(, "ts": ["", "", )" + card(31, R"("c": 203001, "m": 40)") + "]") +
              "]}");
    }
};

TEST_F(TeamTest, AFilledSlotAsksForItsMemberOnlyOnce) {
    openMember();
    EXPECT_TRUE(shows("321") && shows("30/120") && shows("卡31"));
    EXPECT_EQ(count("添加技能"), 3);
    EXPECT_FALSE(shows("添加戒指"));
    EXPECT_EQ(placeOf("bg.cardholdersmall", 0), (Point{441, 91}));
    EXPECT_EQ(placeOf("bg.cardholdersmall", 6), (Point{441, 371}));

    // Closing and reopening the same slot finds the member already stored, so no second request
    // goes out.
    tapAll({"返回", "兰贵人"});
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("321"));

    tapAll({"返回", "御前侍卫"});
    EXPECT_EQ(sent(), "team");
    // The reply again carries a single member, so the second slot has nothing to draw and the
    // return button is the only text left.
    reply(R"({"team": [)" + member() + "]}");
    EXPECT_EQ(texts(), std::vector<std::string>{"返回"});
}

TEST_F(TeamTest, AGrowthOfTextZeroShowsNoValue) {
    signIn();
    tap("兰贵人");
    sent();
    reply(R"({"team": [)" + member(R"(, "f": "0")") + "]}");
    EXPECT_TRUE(shows("成长") && shows("321"));
    EXPECT_FALSE(shows("0.0"));
}

TEST_F(TeamTest, AnEmptySlotPicksACharacterWithoutOldArrows) {
    openMember();
    tapAll({"点击更换", "返回", "返回"});
    EXPECT_FALSE(canTap("40级解锁"));

    tap("选择人物");
    EXPECT_EQ(sent(), "card&a=1");
    // Cards 1 and 2 are both barred from being picked, but only one of them carries the in-use
    // mark.
    replyWithCards(1, card(1, R"("t": 1)") + "," + card(2, R"("t": 7, "a": 8)") + "," + card(3));
    EXPECT_FALSE(shows("icon.iconarrowequal"));
    EXPECT_FALSE(canTap("卡1") || canTap("卡2"));
    EXPECT_EQ(count("icon.iconuse"), 1);
    EXPECT_EQ(placeOf("bg.cardbgsp01"), (Point{113, 105}));
    EXPECT_EQ(placeOf("bg.cardbgsp02"), (Point{263, 105}));

    tap("卡3");
    // The a field is the chosen card and c is the slot counted from 1, so c=3 matches index 2 of
    // oTeam further down.
    EXPECT_EQ(sent(), "action&key=e1&a=3&c=3");
    // A refusal leaves the picker open, so the same card can be tapped again without reopening
    // anything.
    reply(R"({"key": "e1", "stat": "不行"})");
    EXPECT_TRUE(rt().win_CardList_Ctrl);
    tap("卡3");
    reply(R"({"key": "e1", "team": [)" + card(3) + R"(], "ctb": {"s": "1,1,1", "n": 3, "ts": ["", "", )" +
          card(3) + "]}}");
    EXPECT_FALSE(rt().win_CardList_Ctrl);
    EXPECT_EQ(rt().oTeam[0]["i"], 11);
    EXPECT_EQ(rt().oTeam[2]["i"], 3);
    tap("卡3");
    EXPECT_TRUE(shows("添加武器"));
}

TEST_F(TeamTest, ChangingGearListsWhatFitsAgainstItsPower) {
    openMember();
    tapAll({"卡31", "更换"});
    EXPECT_EQ(sent(), "card&a=2");
    // The worn ring has 40, so 41, 40 and 9 give up, equal and down. Card 2 sends its fields as
    // text and must still match. The 9 shows that the comparison is numeric, since as text it
    // would rank above 40. Card 4 has another e and is left out.
    replyWithCards(2, card(1, R"("e": 3, "m": 41)") + "," + card(2, R"("e": "3", "m": "40")") + "," +
                          card(3, R"("e": 3, "m": 9)") + "," + card(4, R"("e": 1)"));
    EXPECT_FALSE(shows("卡4"));
    // Columns are 150 apart, so the three x values tie each arrow to card 1, 2 or 3.
    EXPECT_EQ(placeOf("icon.iconarrowup").x, 121);
    EXPECT_EQ(placeOf("icon.iconarrowequal").x, 271);
    EXPECT_EQ(placeOf("icon.iconarrowdown").x, 421);
    // A plain redraw of the open picker no longer compares with the worn gear, so the arrows go.
    rt().win_CardList_Ctrl.update();
    EXPECT_FALSE(shows("icon.iconarrowup"));

    tap("卡1");
    EXPECT_EQ(sent(), "action&key=e3&a=11&c=1&e=3");
    reply(R"({"key": "e3", "team": [)" + member() + "]}");
    // The tap counts equal captions from 0 and the request counts places from 1, so the second
    // skill place is sent as e=2.
    tap("添加技能", 1);
    EXPECT_EQ(sent(), "card&a=3");
    replyWithCards(3, card(5));
    tap("卡5");
    EXPECT_EQ(sent(), "action&key=e4&a=11&c=5&e=2");
}

TEST_F(TeamTest, ThePickersLinkLeavesNoMemberWindowBehind) {
    openMember(R"({"cul": {"g": [1, 31, 1, 30, 1]}})");
    tap("添加技能");
    replyWithCards(3, "");
    EXPECT_FALSE(shows("神技"));

    tapAll({"返回", "添加武器"});
    replyWithCards(2, "");
    // Drops the picker's own card request, so the next check sees only what the purchase link
    // sends.
    sent();
    tap("购买");
    EXPECT_EQ(sent(), "marketb");
    reply("{}");
    // One return must land on the home screen. A member window left underneath would cover the
    // slot tapped here.
    tap("返回");
    EXPECT_TRUE(canTap("御前侍卫"));
}

TEST_F(TeamTest, TheDetailShowsTheCardAndWhatItsOpenerOffers) {
    // The second entry of h, 31, withholds the boost button from the ring while the member keeps
    // it. Without this setting the ring offers the button, as the next test uses.
    openMember(R"({"cul": {"h": [30, 31, 1]}})");
    tap("点击更换");
    EXPECT_EQ(colourOf("圣·兰贵人"), 0x0099FF);
    // The bracket splits the xa value into the xb value and the rest: 120 is 100 plus 20. The
    // braces in the source text are taken off before it is shown.
    EXPECT_TRUE(shows("圣·四品") && shows("120 (100+20)") && shows("0 (0+0)") && shows("招募可得"));
    EXPECT_EQ(colourOf("+20"), 0x00FF00);
    EXPECT_TRUE(shows("强化"));
    EXPECT_FALSE(shows("卸载"));

    // A tap on the detail closes it, which uncovers the ring beneath. The ring has no xa or xb, so
    // no bracket may appear.
    tapAll({"圣·四品", "卡31"});
    EXPECT_FALSE(shows("强化") || showsText("("));
    tap("卸载");
    EXPECT_EQ(sent(), "action&key=e5&a=31");
    reply(R"({"key": "e5", "team": [)" + member() + "]}");
    EXPECT_TRUE(shows("添加戒指"));
}

TEST_F(TeamTest, ImprovingClosesTheWindowsBeneath) {
    openMember();
    tapAll({"卡31", "强化"});
    EXPECT_EQ(sent(), "boostqa&a=31");
    EXPECT_EQ(rt().currentBoostType, 201);
    // Both windows are gone before the reply arrives, so closing them does not depend on it.
    EXPECT_FALSE(rt().win_Char_Ctrl || rt().win_Show_Ctrl);
    reply("{}");

    tapAll({"返回", "兰贵人", "强化"});
    EXPECT_EQ(sent(), "boostpa&a=11");
    EXPECT_FALSE(rt().win_Char_Ctrl);
}

TEST_F(TeamTest, ALinksDetailHasNoButtonsAndSurvivesBadFields) {
    signIn();
    // The cases cover a rank beyond either end, lists that are too short, text in place of a
    // number and a number too large for an integer.
    for (const char* changes :
         {R"("b": 1)", R"("a": 99, "xa": "1,2", "xb": "1")", R"("a": -3, "f": "x", "s": 1e300)",
          R"("b": 1, "t1": "0", "t3": "0", "t4": "0")"}) {
        // Opened with the main scene as its opener, the detail gets none of the buttons that the
        // team window would add.
        rt().updateWinShow(rt().main_Scene_Ctrl, *Value::parse(card(1, changes)));
        rt().win_Show_Ctrl.update();
        EXPECT_FALSE(shows("强化") || shows("更换") || shows("分解") || shows("卸载")) << changes;
        // Closes the detail again, so the next case starts from a clear home screen.
        tap("卡1");
        EXPECT_TRUE(canTap("兰贵人")) << changes;
    }
}

// Counts the object itself and everything below it, so an object without children gives 1.
int objectsBelow(const DisplayObject& object) {
    int count = 1;
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children())
            count += objectsBelow(*child);
    }
    return count;
}

TEST_F(TeamTest, AThousandCardsCostNoMoreThanTwentyAndAllCanBeReached) {
    signIn();
    tap("选择人物");
    replyWithCards(1, cards(1, 20));
    const int forTwenty = objectsBelow(*rt().win_CardList_Ctrl.screen());
    // Index 0 holds the list that was requested as a=1. Writing to the store directly avoids a
    // second request, which the check on sent() near the end relies on.
    rt().oCard.set(0, *Value::parse("[" + cards(1, 1001) + "]"));
    rt().win_CardList_Ctrl.update();
    EXPECT_EQ(objectsBelow(*rt().win_CardList_Ctrl.screen()), forTwenty);

    // Just over the threshold, so that the glide brings in most of the row.
    drag({480, 280}, {480, 240});
    // Rows hold five cards. Cards 6 to 15 are the two rows in reach, while 15 backs mean that
    // three rows are drawn at a time.
    EXPECT_TRUE(canTap("卡6") && canTap("卡15"));
    EXPECT_EQ(count("bg.cardbgs"), 15);
    // One step is one row, so 100 steps move the first card from 6 to 6 + 100 * 5 = 506.
    scroll(100);
    EXPECT_TRUE(canTap("卡506") && canTap("卡515"));
    scroll(-1);
    EXPECT_TRUE(canTap("卡501") && canTap("卡510"));
    EXPECT_EQ(objectsBelow(*rt().win_CardList_Ctrl.screen()), forTwenty);
    // Scrolling stops at the end. 1001 cards fill 200 rows and leave card 1001 alone in the last,
    // with 996 starting the row above.
    scroll(500);
    EXPECT_TRUE(canTap("卡996"));
    EXPECT_EQ(sent(), "card&a=1");
    tap("卡1001");
    EXPECT_EQ(sent(), "action&key=e1&a=1001&c=3");
}

}  // namespace
