// The world board and the courier.

#include "support/Client.h"

namespace {

// Starts each test on the open board with three lines: a card notice, a ranked player's post, and
// a post made of markup characters that carries a card as well.
class WorldBoardTest : public ClientTest {
protected:
    void SetUp() override {
        signIn();
        // The first poll is answered before the board opens, so the request checked below is the
        // board's own.
        wait(kOneSecond);
        replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "旧闻"}]}})");
        tap("action.speakBTN");
        EXPECT_EQ(sent(), "scroll&c=0");
        reply(R"({"scroll": {"ts": [
            {"t": "1", "c": "{甲}得到了≮皇后≯", "ccb": {"t": "1", "c": "106003", "a": "8", "n": "皇后"}},
            {"t": "2", "s": "世界", "h": "贵人", "n": "沈棠", "v": "3", "u": "7", "c": "请安"},
            {"t": "2", "s": "世界", "h": "0", "n": "乙", "v": "0", "u": "8", "c": "』≮红≯『假：』{{", "ccb": {"t": 1, "c": 106003}}]}})");
    }
};

TEST_F(WorldBoardTest, LinesStackUpwardsInTheirColoursAndOnlyCardNoticesTakeTaps) {
    // The later entry stands 37 above the earlier one, so the list grows upwards from its oldest
    // line.
    EXPECT_EQ(placeOf("甲得到了皇后").y - placeOf("世界贵人·沈棠(V3)：请安").y, 37);
    EXPECT_EQ(colourOf("皇后"), 0x5DCD12U);
    EXPECT_EQ(colourOf("贵人·沈棠"), 0xA8FF00U);
    // Rank 0 and VIP 0 are not printed, which leaves 世界乙： as the head of this line.
    EXPECT_EQ(colourOf("乙："), 0x1ED2FFU);
    // Marks typed by a player are plain text: they stay visible and white. Nor does the attached
    // card make the line take taps, since its t is 2 and not 1.
    EXPECT_EQ(colourOf("红≯"), 0xFFFFFFU);
    EXPECT_EQ(colourOf("假："), 0xFFFFFFU);
    EXPECT_TRUE(canTap("甲得到了皇后"));
    EXPECT_FALSE(canTap("世界乙：』≮红≯『假：』{{"));
}

TEST_F(WorldBoardTest, ANoticeWhoseCardIsZeroIsAPlainNotice) {
    for (const char* card : {R"("0")", "0"}) {
        SCOPED_TRACE(card);
        wait(10 * kOneSecond);
        replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "<甲>得到{乙}", "ccb": )" + std::string(card) +
                    "}]}}");
        // In a notice each pair of marks picks its own colour and vanishes from the text, so
        // <甲>得到{乙} reads 甲得到乙.
        EXPECT_EQ(colourOf("甲"), 0xFFF600U);
        EXPECT_EQ(colourOf("乙"), 0xFFD8ABU);
        EXPECT_FALSE(canTap("甲得到乙"));
    }
}

TEST_F(WorldBoardTest, APollKeepsWhatIsBeingTypedAndAFilterOrATapEmptiesIt) {
    type(0, "还没写完");
    wait(10 * kOneSecond);
    replyToPoll(R"({"scroll": {"ts": [{"t": 1, "c": "新消息"}]}})");
    EXPECT_TRUE(shows("新消息"));
    EXPECT_EQ(fields().at(0)->text(), "还没写完");
    tapAt(placeOf("新消息"));
    focus(0);
    EXPECT_EQ(fields().at(0)->text(), "");

    // The round mark lies on the chosen filter, where a tap asks for nothing. Choosing box 2 sends
    // c=2 and moves the mark there.
    tap("btn.checkround");
    EXPECT_EQ(sent(), "");
    tap("btn.checkbox", 2);
    EXPECT_EQ(sent(), "scroll&c=2");
    reply(R"({"scroll": {"ts": []}})");
    EXPECT_EQ(placeOf("btn.checkround"), placeOf("btn.checkbox", 2));
    EXPECT_EQ(fields().at(0)->text(), "");
}

TEST_F(WorldBoardTest, AfterAPostEveryCardLineOpensItsOwnCard) {
    tap("btn.btnspeak");
    EXPECT_EQ(toast(), "留言不能为空！");
    type(0, "安&好");
    tap("btn.btnspeak");
    EXPECT_EQ(sent(), "action&key=i2&c=0&b=%E5%AE%89%26%E5%A5%BD");
    reply(
        R"({"key": "i2", "scroll": {"ts": [{"t": 2, "n": "沈棠", "c": "安&好"}, {"t": 1, "c": "二"}, {"t": 1, "c": "三"},
        {"t": 1, "c": "≮团花扇≯", "ccb": {"t": "2", "c": "201002", "a": "1", "n": "团花扇"}}]}})");
    EXPECT_EQ(fields().at(0)->text(), "");
    EXPECT_FALSE(canTap("沈棠：安&好"));
    // Only the fourth entry has a card, behind a post and two plain notices, so a line matched to
    // the wrong entry would not open this one. Its ccb has t 2, which makes it equipment.
    tap("团花扇");
    EXPECT_EQ(rt().currentCardType, CardKind::Equipment);
    EXPECT_TRUE(rt().win_Show_Ctrl && !shows("btn.btnspeak"));
    tap("返回");
    EXPECT_TRUE(shows("btn.btnspeak"));
}

// A space must become %20 and a plus %2B; left as it is, a plus can be read as a space by the
// receiver.
TEST_F(WorldBoardTest, APostReachesTheServerWithEveryCharacterEscaped) {
    type(0, "1+1=2 100%&#");
    tap("btn.btnspeak");
    EXPECT_EQ(sent(), "action&key=i2&c=0&b=1%2B1%3D2%20100%25%26%23");
}

class CourierTest : public ClientTest {
protected:
    void SetUp() override {
        signIn();
        rt().updateWinFriendp(rt().main_Scene_Ctrl);
        rt().win_Friendp_Ctrl.update();
    }
    // The id goes into the reply without quotes, so it has to be a valid JSON number.
    void findPlayer(const std::string& id) {
        type(0, "雪");
        tap("btn.rob04");
        EXPECT_EQ(sent(), "action&key=h6&b=%E9%9B%AA");
        reply(R"({"key": "h6", "friendp": {"b": "雪", "ts": [{"n": "慕容雪", "l": "62", "h": "贵妃", "i": )" +
              id + "}]}}");
    }
};

TEST_F(CourierTest, NobodySearchesForOrSendsToThemselves) {
    EXPECT_EQ(count("--"), 3);
    // Inert, but drawn as the live button is.
    EXPECT_FALSE(canTap("btn.friendtip01"));
    EXPECT_EQ(find("btn.friendtip01")->alpha(), 1);
    for (const auto& [sought, refusal] :
         {std::pair{"", "小主名称不能为空！"}, {"沈棠", "不能搜索自己！"}, {"7", "不能搜索自己！"}}) {
        type(0, sought);
        tap("btn.rob04");
        EXPECT_EQ(toast(), refusal);
        outwaitToast();
    }
    // The search for 雪 passes the checks on the name, but the reply brings the player's own id 7.
    // The transfer therefore has to compare ids again before it sends.
    findPlayer("7");
    type(1, "1");
    tap("btn.friendtip01");
    EXPECT_EQ(toast(), "不能赠送自己！");
    EXPECT_EQ(sent(), "");
}

// The player owns 1000 gold, and that whole sum may be sent. 4294967297 is 2^32 + 1: narrowed to
// 32 bits first, it would become 1 and pass.
TEST_F(CourierTest, TheAmountIsJudgedBeforeItIsNarrowed) {
    findPlayer("9");
    for (const auto& [amount, refusal] : {std::pair{"", "金币数量不能为空！"},
                                          {"1001", "金币不足！"},
                                          {"-500", "金币数量不能为负数！"},
                                          {"4294967297", "金币不足！"}}) {
        type(1, amount);
        tap("btn.friendtip01");
        EXPECT_EQ(toast(), refusal);
        EXPECT_EQ(sent(), "");
    }
    // Fractions are cut off and text without digits counts as 0, which is still sent. The rs of 0
    // keeps the recipient, so the next amount needs no new search.
    for (const auto& [amount, whole] : {std::pair{"1000", "1000"}, {"12.9", "12"}, {"很多", "0"}}) {
        type(1, amount);
        tap("btn.friendtip01");
        EXPECT_EQ(sent(), std::string("action&key=h7&fid=9&a=") + whole);
        reply(R"({"key": "h7", "rs": "0"})");
    }
}

TEST_F(CourierTest, ATransferAndLeavingBothForgetTheRecipient) {
    findPlayer("9");
    type(1, "100");
    tap("btn.friendtip01");
    sent();
    // An rs of 1 completes the transfer: the gold is updated, and both the recipient and the
    // search text are cleared.
    reply(R"({"key": "h7", "rs": "1", "cub": {"g": "900"}})");
    EXPECT_TRUE(shows("900") && !shows("慕容雪"));
    EXPECT_EQ(fields().at(0)->text(), "");
    findPlayer("9");
    tap("返回");
    EXPECT_FALSE(rt().oFriendp);
}

}  // namespace
