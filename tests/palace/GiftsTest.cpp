// The keep gift, the postbox, the gold shop and the news.

#include "core/net/Request.h"
#include "support/Client.h"

namespace {

using GiftsTest = ClientTest;

TEST_F(GiftsTest, AnEarlyKeepGiftOpensOnTheTickAndTheLastClaimClosesTheWindow) {
    // The wait until the gift opens comes from k in cub, not from the gift's own reply: 2 here, so
    // one second later the window shows 00:00:01.
    signIn(R"({"cub": {"k": "2"}})");
    tap("action.keepgiftBTN");
    EXPECT_EQ(sent(), "tgift");
    reply(R"({"tgift": {"m": "4", "n": "", "gs": "30", "gt": "0"}})");
    EXPECT_EQ(count("0"), 2);
    wait(kOneSecond);
    EXPECT_TRUE(shows("大礼包　距离可开启时间[00:00:01]"));
    EXPECT_FALSE(canTap("领取"));
    wait(kOneSecond);
    tap("领取");
    // The gift's m goes out as a. An m of 0 in the reply means that no gift is left, and the
    // window closes.
    EXPECT_EQ(sent(), "action&key=i8&a=4");
    reply(R"({"key": "i8", "tgift": {"m": "0"}})");
    EXPECT_FALSE(rt().win_Tgift_Ctrl);
}

TEST_F(GiftsTest, AKeepGiftNamedZeroIsTheBigGift) {
    signIn(R"({"cub": {"k": "1"}})");
    // An empty name, a text "0" and a number 0 all lead to the default title 大礼包.
    for (const char* name : {R"("0")", "0"}) {
        SCOPED_TRACE(name);
        // Removes the window so that the second name is drawn in a new one.
        rt().removeWinTgift();
        tap("action.keepgiftBTN");
        reply(R"({"tgift": {"m": "4", "n": )" + std::string(name) + "}}");
        EXPECT_TRUE(showsText("大礼包　距离可开启时间"));
    }
}

TEST_F(GiftsTest, ALateKeepGiftExpiresWhileItIsShownAndIsUnlockedForGold) {
    signIn(R"({"cub": {"k": "1"}})");
    tap("action.keepgiftBTN");
    // Once the gift is open, gt is the time left to claim it. The same tick that opens it already
    // counts, so 3 shows as 2 after one second, and two more seconds expire it.
    reply(R"({"tgift": {"m": "5", "n": "荣华礼包", "gt": "3", "g": "50"}})");
    sent();
    EXPECT_TRUE(shows("荣华礼包　距离可开启时间[00:00:01]　请在开启后24小时内领取"));
    wait(kOneSecond);
    EXPECT_TRUE(showsText("距离过期时间[00:00:02]") && canTap("领取"));
    wait(2 * kOneSecond);
    EXPECT_TRUE(shows("礼包开启时间已超时，解锁需要花费50金币。"));
    tap("解锁");
    EXPECT_TRUE(shows("您确认要消耗50金币解锁领取吗？"));
    tap("确认");
    // Unlocking is the ordinary claim with c=1 added.
    EXPECT_EQ(sent(), "action&key=i8&a=5&c=1");

    reply(R"({"key": "i8", "tgift": {"m": "6", "gt": "60"}})");
    tap("返回");
    // Five seconds pass with the window closed, and gt must still be 60: the countdown belongs to
    // the window.
    wait(5 * kOneSecond);
    EXPECT_EQ(rt().oTgift["gt"], 60);
}

TEST_F(GiftsTest, OnlyAMailWithSomethingToCollectTakesTaps) {
    signIn();
    tap("tip.mailstop");
    EXPECT_EQ(sent(), "postbox");
    // An f of 0 marks something to collect; 1, 2 and an absent f leave the mail without a tap. The
    // claim sends the mail's i as a and its t as c.
    reply(R"({"postbox": [{"h": "一", "f": "1"}, {"h": "二", "f": 2}, {"h": "三"}, {"h": "四", "f": 1},
                          {"i": "15", "t": "2", "h": "五", "c": "赏赐", "f": "0"}]})");
    EXPECT_FALSE(canTap("一") || canTap("二") || canTap("三"));
    const double top = placeOf("二").y;
    drag({400, 450}, {400, 100});
    // The finger moves 350 but the list 93, because scrolling stops at the last mail.
    EXPECT_EQ(placeOf("二").y, top - 93);
    tap("赏赐");
    EXPECT_EQ(sent(), "action&key=i1&a=15&c=2");
    reply(R"({"key": "i1", "postbox": [{"h": "五", "f": "1"}]})");

    tap("返回");
    tap("tip.mailstop");
    // The second opening draws the stored list, already cut to one mail by the reply above, and
    // asks for nothing.
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(shows("五") && shows("btn.postbox02"));
}

TEST_F(GiftsTest, TheGoldShopFetchesEachTabOnceAndSellsOnePiece) {
    signIn();
    rt().updateWinShop();
    rt().win_Shop_Ctrl.update();
    tap("符文");
    EXPECT_EQ(sent(), "marketd&a=4");
    reply(R"({"marketd": {"t": "4", "ts": [{"i": "40001", "n": "攻击符文", "g": "30", "d": "增加攻击"}]}})");
    EXPECT_FALSE(canTap("符文"));
    tap("材料");
    reply(R"({"marketd": {"t": "2", "ts": []}})");
    tap("符文");
    // One request, for 材料; returning to 符文 used the goods fetched before.
    EXPECT_EQ(sent(), "marketd&a=2");

    tap("攻击符文");
    tap("购买");
    EXPECT_EQ(sent(), "items&key=a1&a=40001&c=1");
    reply(R"({"cub": {"g": "970"}})");
    EXPECT_TRUE(shows("970"));
}

TEST_F(GiftsTest, TheNewsReplyOpensItsWindow) {
    signIn();
    FuncSetData::getData(rt(), {.action = "news"});
    // The window is not opened by the test; the arrival of news does it. The date follows the text
    // on one line but has its own colour.
    reply(R"({"news": {"ts": [{"c": "新区开启。", "d": "5月19日"}]}})");
    EXPECT_TRUE(shows("新区开启。5月19日"));
    EXPECT_EQ(colourOf("5月19日"), 0xFF4800U);
}

TEST_F(GiftsTest, TheNewsListRestsWithItsLastLineFourBelowTheTop) {
    signIn();
    for (const int count : {5, 6, 7, 12}) {
        SCOPED_TRACE(count);
        std::string lines;
        for (int line = 1; line <= count; ++line) {
            lines += (line > 1 ? "," : "") + std::string(R"({"c": "第)") + std::to_string(line) +
                     R"(条", "d": "5月"})";
        }
        FuncSetData::getData(rt(), {.action = "news"});
        reply(R"({"news": {"ts": [)" + lines + "]}}");
        // The first line's place is measured before any drag and serves as the fixed point for the
        // checks below, as it moves with the list.
        const Point top = placeOf("第1条5月"), grip = top + Point{300, 10};
        const std::string last = "第" + std::to_string(count) + "条5月";
        // The second drag must change nothing, which shows that the list has reached its end and
        // isn't just passing the expected place.
        for (int drags = 1; drags <= 2; ++drags) {
            drag(grip, grip + Point{0, -200});
            EXPECT_EQ(placeOf(last).y - top.y, 120) << "after drag " << drags;
        }
        drag(grip, grip + Point{0, 200});
        EXPECT_EQ(placeOf("第1条5月"), top);
    }
}

}  // namespace
