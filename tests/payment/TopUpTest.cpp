/*
 * Plays a player's top-up from tapping a tier to the gold arriving, and compares the requests,
 * native calls, toasts and windows that result. A case signs in, opens the window on a JSON reply,
 * taps by picture name or caption, and then answers the request by hand. Payment takes two
 * requests: one creates the order, and after the SDK has answered a second one checks it. The
 * steps of a case therefore depend on their order, and win_Pay_Ctrl tells whether the window is
 * still open. The last case runs against a loopback server instead and waits for each stage.
 */
#include "PayFixture.h"
#include "core/records/Player.h"
#include "core/sdk/BrevExtension.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TopUp : public PayFixture {
protected:
    // Takes bare JSON members without outer braces: "g": "40" becomes {"payratio": {"g": "40"}}. A
    // case that needs a sibling of payratio, such as cph, must call openTopUp itself.
    void openWith(const std::string& members) { openTopUp(R"({"payratio": {)" + members + "}}"); }

    /// Orders the first tier by that button of the chooser.
    void order(const char* button, const std::string& key) {
        // With no argument the fixture's own tiers are used, the first of which is ordered as a=4.
        // The window is opened anew on every call, so a loop may call this again after a payment
        // has closed it.
        openTopUp();
        tap("btn.btnpay01");
        tap(button);
        EXPECT_EQ(sent(), "action&key=" + key + "&a=4");
    }
};

TEST_F(TopUp, TheAwardCanBeClaimedOnlyWhenItIsDue) {
    const std::string award = R"("p": "120", "m": "可领取≮舞姬≯。",
        "ccb": {"t": "1", "c": "107005", "l": "1", "n": "舞", "s": "3", "a": "4"})";
    signIn();
    openWith(award + R"(, "f": "0")");
    // The marks around the name are not shown; they only give the name its colour, which the next
    // check reads.
    EXPECT_TRUE(shows("120金币") && shows("可领取舞姬。"));
    EXPECT_EQ(colourOf("舞姬"), 0xCC00FFu);
    EXPECT_FALSE(canTap("领取"));

    openWith(award + R"(, "f": "1")");
    tap("领取");
    EXPECT_EQ(sent(), "action&key=g2");
    // The reply to the claim empties ccb but still carries a text, so the button must go because
    // the card is gone.
    reply(R"({"key": "g2", "payratio": {"ccb": "", "m": "text without a card"}})");
    EXPECT_FALSE(shows("领取"));
}

TEST_F(TopUp, AnAwardCardOrTextOfZeroIsNoAward) {
    signIn();
    // The flag f is 1 in all three, so the award can be missing only because of the card or the
    // text. Zero counts as absent both as a string and as a number.
    for (const char* award : {R"("ccb": "0", "m": "可领取", "f": 1)", R"("ccb": 0, "m": "可领取", "f": 1)",
                              R"("ccb": {"c": "107005"}, "m": "0", "f": 1)"}) {
        SCOPED_TRACE(award);
        openWith(award);
        EXPECT_FALSE(shows("领取") || shows("bg.payawardwell"));
    }
}

TEST_F(TopUp, TheBannerNamesTheNextGoal) {
    signIn();
    openWith(R"("g": "40")");
    EXPECT_TRUE(shows("再充值40金币，升级为VIP4。"));
    openWith(R"("g": "0")");
    EXPECT_TRUE(shows("您已达到当前最高级别VIP3。"));
    // A cph record with t9 set takes the banner over: the goal of 40 is still in the reply but is
    // not what the banner says.
    openTopUp(R"({"cph": {"t9": "1"}, "payratio": {"g": "40"}})");
    EXPECT_TRUE(shows("首次充值，充1送2，仅限一次。"));
}

TEST_F(TopUp, TiersShowAnUnroundedRatioOrNoneAndScroll) {
    signIn();
    openWith(
        R"("ts": [{"r": "6", "g": "65"}, {"r": "0", "g": "1"}, {"g": "2"}, {}, {}, {}, {"i": "9", "r": 1, "g": 7}])");
    // The ratio is g divided by r, 65 / 6, printed in full. Tiers with r of zero or no r show no
    // ratio, which also avoids a division by zero. The seventh tier has one, 1:7, but is not
    // counted until the list is scrolled.
    EXPECT_TRUE(shows("充6元得\n65金币") && shows("比例 1:10.833333333333334"));
    EXPECT_EQ(std::ranges::count_if(texts(), [](const auto& text) { return text.starts_with("比例"); }), 1);
    EXPECT_THAT(cutOffTexts(), IsEmpty());

    drag({680, 380}, {680, 200});
    // Two tiers now show the picture btn.btnpay06, because btn.btnpay07 is the name of the prepaid
    // card button. The order still carries the tier's own i, which is 9.
    EXPECT_EQ(count("btn.btnpay06"), 2);
    tap("比例 1:7");
    EXPECT_EQ(sent(), "action&key=p1&a=9");
}

TEST_F(TopUp, AChooserOpensOnlyForSeveralMethods) {
    signIn();
    // The places in q stand for the buttons btn.pay101 onwards: "0,1,1,0" offers 102 and 103.
    // "0,0,1,0,1" has a single 1 among its first four places, so no chooser opens and the tap
    // orders with p1 at once.
    openWith(R"("ts": [{"i": "1", "q": "0,0,1,0,1"}, {"i": "2", "g": "300", "q": "0,1,1,0"}])");
    tap("btn.btnpay01");
    EXPECT_EQ(sent(), "action&key=p1&a=1");
    reply("{}");

    tap("btn.btnpay02");
    EXPECT_TRUE(shows("btn.pay102") && shows("btn.pay103"));
    EXPECT_FALSE(shows("btn.pay101") || shows("btn.pay104") || shows("任务"));
    EXPECT_EQ(colourOf("300金币"), 0xFFF600u);
    tap("返回");
    EXPECT_TRUE(canTap("btn.btnpay02"));
}

TEST_F(TopUp, TheOwnChannelsPayAndCheck) {
    const struct {
        std::string button, createKey, call, checkKey;
    } cases[] = {{"btn.pay101", "p1", "", "p2"},
                 {"btn.pay102", "p3", R"(submitSmsPay("46423324687126","6.8",fn))", "p4"},
                 {"btn.pay103", "p5", R"(submitUnionPay("6.8","00",fn))", "p6"},
                 {"btn.pay104", "p9", R"(submitTenPay("6.8","2955434079",fn))", "p10"}};
    signIn();
    for (const auto& each : cases) {
        order(each.button.c_str(), each.createKey);
        replyOrder(each.createKey);
        EXPECT_EQ(called(), each.call);
        letSdkAnswer();
        // The check names the order by b=A1 and is sent only after the SDK has answered. The
        // window closes on the reply to it.
        EXPECT_EQ(sent(), "action&key=" + each.checkKey + "&b=A1");
        replyOrder(each.checkKey);
        EXPECT_FALSE(rt().win_Pay_Ctrl);
    }
    EXPECT_THAT(native.calls, Contains("alipayPay(signed)"));
}

TEST_F(TopUp, AnOrderThatCannotBePaidOnlyShowsAToast) {
    const struct {
        std::string button, key, order, toast;
    } cases[] = {{"btn.pay101", "p1", R"({"o": "A1"})", "获取支付宝订单失败"},
                 {"btn.pay101", "p1", R"({"o": "A1", "s": "%%%"})", "获取支付宝订单失败"},
                 {"btn.pay102", "p3", R"({"o": "A1", "m": "6", "t": "3"})", "获取短信订单失败"},
                 {"btn.pay103", "p5", R"({"o": "A1"})", "获取银联订单失败"}};
    signIn();
    for (const auto& each : cases) {
        order(each.button.c_str(), each.key);
        replyOrder(each.key, each.order);
        EXPECT_EQ(toast(), each.toast);
        // The first two cases expect the same words, so a toast left over from one would satisfy
        // the next.
        outwaitToast();
        // Joining the two strings checks at once that no payment was started and no check was
        // sent. Unlike a refused payment, a failed order leaves the window open.
        EXPECT_EQ(called() + sent(), "");
        EXPECT_TRUE(rt().win_Pay_Ctrl);
    }
}

/// An extension whose status events the test sends.
class ScriptedNative : public NativeBridge {
public:
    std::unique_ptr<NativeContext> open(const std::string&, const std::string&) override {
        auto opened = std::make_unique<Silent>();
        // The caller owns the context. This pointer only borrows it, so it is null before open and
        // must not be used once the owner has let the context go.
        context = opened.get();
        return opened;
    }
    std::shared_ptr<SdkObject> openSdk(std::string_view, const SdkArguments&) override { return nullptr; }

    NativeContext* context = nullptr;

private:
    struct Silent : NativeContext {
        std::string call(const std::string&, const std::vector<std::string>&) override { return {}; }
    };
};

TEST_F(TopUp, ARefusedAlipayPaymentClosesTheWindowUnchecked) {
    const std::pair<const char*, const char*> cases[] = {
        {"resultStatus={6001};memo={操作已经取消。};result={}", "操作已经取消。"},
        {"resultStatus={4000};memo={}", "购买金币失败。"},
        {"resultStatus={9000}", "购买金币失败。"},
        {"", "购买金币失败。"}};
    signIn();
    ScriptedNative scripted;
    rt().brevAneExt = std::make_shared<BrevExtension>(scripted, nullptr, false);
    for (const auto& [result, shown] : cases) {
        order("btn.pay101", "p1");
        replyOrder("p1");
        scripted.context->onStatus("alipayBack", result);
        EXPECT_EQ(toast(), shown);
        EXPECT_EQ(sent(), "");
        EXPECT_FALSE(rt().win_Pay_Ctrl);
        outwaitToast();
    }
}

TEST_F(TopUp, AnInAppPurchaseIsFinishedOnlyOnceTheServerHasSettledIt) {
    signIn("{}", on("ios", R"("gameDevice": "ios", "gameChannelId": "2001")"));
    openTopUp();
    tap("btn.btnpay01");
    EXPECT_EQ(native.calls.back(), "iapBuy(purchase.card.6)");
    letSdkAnswer();
    EXPECT_THAT(sent(), testing::StartsWith("action&key=p51&p=%7B%22transactionIdentifier%22"));
    reply(R"({"key": "p51", "rs": "0"})");
    // A reply with rs of 0 leaves the window open for another attempt, while rs of 2 further down
    // finishes the purchase by its id and closes the window.
    EXPECT_TRUE(rt().win_Pay_Ctrl);

    tap("btn.btnpay01");
    letSdkAnswer();
    reply(R"({"key": "p51", "rs": "2"})");
    EXPECT_THAT(native.calls, Contains("iapBuyFinish(" + rt().currentIosPayId + ")"));
    EXPECT_FALSE(rt().win_Pay_Ctrl);

    ScriptedNative scripted;
    rt().brevAneExt = std::make_shared<BrevExtension>(scripted, nullptr, false);
    openTopUp();
    // A status that is not valid JSON must be survived without sending a check to the server.
    // Afterwards the extension is taken away, and a tap then gives a toast.
    scripted.context->onStatus("iapPayBack", "{broken");
    rt().brevAneExt.reset();
    tap("btn.btnpay01");
    EXPECT_EQ(toast(), "调用苹果接口失败。");
    EXPECT_EQ(sent(), "");
}

TEST_F(TopUp, TheBuildChoosesTheRoad) {
    signIn("{}", R"({"gameChannelId": "1018", "webPortal": "http://portal.test"})");
    openTopUp();
    tap("btn.btnpay01");
    tap("btn.btnpay07");
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(shows("btn.pay101") || rt().win_Payszf_Ctrl);

    rt().gameType = "sns";
    rt().build.webPortal.clear();
    // The empty portal is refused before anything closes, so setting it lets the same window go on
    // to the page.
    tap("btn.btnpay01");
    EXPECT_EQ(toast(), "充值网址未设置，无法打开充值页面。");
    EXPECT_THAT(log.containing("no web portal"), testing::SizeIs(1));
    EXPECT_TRUE(rt().win_Pay_Ctrl);
    outwaitToast();
    rt().build.webPortal = "http://portal.test";
    tap("btn.btnpay01");
    EXPECT_THAT(application.openedPages,
                ElementsAre("http://portal.test/home.php?mod=space&do=bvapp&appid=201"));
    EXPECT_FALSE(rt().win_Pay_Ctrl);

    rt().gameDevice = "ios";
    openTopUp();
    tap("btn.btnpay01");
    EXPECT_EQ(sent(), "");
    // The game type is still "sns" here, yet on this device and channel the tap orders directly,
    // with no chooser and no page.
    rt().gameChannelId = "2002";
    tap("btn.btnpay01");
    EXPECT_EQ(sent(), "action&key=p1&a=4");
}

TEST_F(TopUp, ThePortalPageIsJoinedToThePortalWithOneSlash) {
    signIn();
    rt().gameType = "sns";
    for (const char* portal : {"http://portal.test/bbs", "http://portal.test/bbs/"}) {
        rt().build.webPortal = portal;
        openTopUp();
        tap("btn.btnpay01");
    }
    EXPECT_THAT(application.openedPages,
                ElementsAre("http://portal.test/bbs/home.php?mod=space&do=bvapp&appid=201",
                            "http://portal.test/bbs/home.php?mod=space&do=bvapp&appid=201"));
}

TEST_F(TopUp, ThePrepaidFormChecksItsEntriesAndKeepsTheCardSecret) {
    const auto confirmShows = [this](const char* complaint) {
        tap("确认");
        EXPECT_EQ(toast(), complaint);
        outwaitToast();
    };
    signIn();
    openTopUp();
    tap("btn.btnpay07");
    EXPECT_EQ(sent(), "payszf");
    reply(R"({"payszf": {"ts": [
        {"n": "移动", "t": "1", "ps": [{"b": "10", "bs": [{"i": "1", "r": "10", "g": "100"}]}]},
        {"n": "联通", "t": "2", "ps": [{"b": "9", "bs": [{"i": "5", "r": "20", "g": "180"}, {}, {},
                                                        {"i": "8", "r": "50", "g": "450"}]}]}]}})");
    tap("￥10=100");
    // Switching to the other card kind drops the chosen rate, so the form complains again although
    // one had been picked. The complaints come in the order rate, serial number, password, and
    // each entry made below uncovers the next.
    tap("联通");
    confirmShows("兑换比例不能为空！");
    tap("￥20=180");
    tap("￥50=450");
    EXPECT_EQ(count("btn.checkround"), 2);
    confirmShows("充值卡序号不能为空！");
    // The space and the ampersand must reach the server as %20 and %26; a bare ampersand would
    // start a new parameter.
    type(0, "7788 &99");
    confirmShows("充值卡密码不能为空！");
    type(1, "4455");
    EXPECT_EQ(shownIn(1), maskOf("4455"));

    tap("确认");
    EXPECT_EQ(sent(), "action&key=p17&a=2&c=8&b=7788%20%2699&d=4455");
    reply(R"({"key": "p17", "stat": "卡号无效"})");
    // Reads what the fields really hold, which for the password differs from the mask on show. A
    // refused card keeps both entries, and focusing a field then clears it.
    const auto entries = [this] { return fields().at(0)->text() + "|" + fields().at(1)->text(); };
    EXPECT_EQ(entries(), "7788 &99|4455");
    focus(0);
    focus(1);
    EXPECT_EQ(entries(), "|");
    type(0, "7788 &99");
    type(1, "4455");
    tap("确认");
    replyOrder("p17");
    EXPECT_FALSE(rt().win_Payszf_Ctrl || rt().win_Pay_Ctrl);
    EXPECT_THAT(log.containing("b=7788"), IsEmpty());
    EXPECT_THAT(log.containing("d=4455"), IsEmpty());
}

TEST_F(TopUp, GoldArrivesFromTheStandinOnlyAfterTheCheck) {
    signInAsDemo(Wire::Loopback);
    // Builds a new Player on every call, so that each reading comes from the current record.
    const auto gold = [this] { return Player{rt().oCub}.gold().toLong(); };
    const std::int64_t before = gold();
    Open::topUp(rt());
    waitFor("btn.btnpay02");
    tap("btn.btnpay02");
    tap("btn.pay101");
    // The order has arrived once oPalipay is set, but the check has not been answered, so the gold
    // must be unchanged. The closing window marks the settled check.
    waitUntil([this] { return rt().oPalipay.isSet(); });
    EXPECT_EQ(gold(), before);
    waitUntil([this] { return !rt().win_Pay_Ctrl; });
    EXPECT_EQ(toast(), "充值成功！");
    EXPECT_EQ(gold(), before + 300);
}

}  // namespace
