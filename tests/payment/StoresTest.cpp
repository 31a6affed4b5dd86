/*
 * Drives login, payment and account switching for the stores' platforms and records what reaches
 * their SDKs and the server. One table lists the expected calls and requests, and a parameterised
 * test walks each row from launch to account switch. The other tests take up a missing SDK,
 * incomplete results, logouts, exits and the web edition with its packages. called() and sent()
 * hand over what has gathered since they were last asked, so the place of each check decides which
 * step it covers.
 */
#include "PayFixture.h"
#include "core/pay/Orders.h"
#include "core/sdk/StorePlatform.h"
#include "launcher/LaunchSettings.h"

using testing::IsEmpty;

namespace {

// A macro, because only a literal can join the string literals beside it in the table.
#define NAME "%E8%AF%95%E7%8E%A9%E5%B0%8F%E4%B8%BB"

/// The calls to the SDK, and the requests, at each step of a store's life.
struct StoreCase {
    // The fields follow the steps of the test below. loginKeys is the part after type=login, the
    // two keys name the requests that create and check an order, and fn in a call marks a callback
    // argument.
    std::string gamePlat;
    std::string start, loginKeys, atHome, awayAndBack, createKey, pay, checkKey, fromSettings, fromButton;
};

// Most arguments can be traced to the test's own data: K3Y and S3CRET come from the launch
// settings, 55 and T0KEN from the account answer, and A1, 6.8 and 65金币 from the order in
// replyOrder().
const StoreCase kCases[] = {
    {"qd", R"(qidianLogin("97",fn))", "tkey=standin-token", "", "", "p13",
     R"(qidianPay(1,"97","6.8","1001","A1",fn))", "p14", R"(qidianSwitchAccount("97",fn))",
     R"(qidianSwitchAccount("97",fn))"},
    {"dk", R"(DKSdkInit("2188","K3Y") DKSetScreen(0) DKLogin() DKUid() DKSession() DKUserName())",
     "dkuid=9001&dksession=standin-token&dkname=" NAME, "", "", "p19",
     R"(DKUnitPay(10,"金币","A1","6.8","购买游戏金币"))", "p20", "DKLogout()", "DKLogin()"},
    {"dk2", R"(DKSdkInit("3959","K3Y") DKSetScreen(0) DKLogin() DKUid() DKSession() DKUserName())",
     "dk2uid=9001&dk2session=standin-token&dk2name=" NAME, "", "", "p37",
     R"(DKUnitPay(10,"金币","A1","6.8","购买游戏金币"))", "p38", "DKLogout()", "DKLogin()"},
    {"gf", R"(login(""))", "gfuid=9001&gfsession=standin-token&gfname=", "", "", "p21", R"(pay("6.8,A1"))",
     "p22", R"(logout(""))", R"(login(""))"},
    {"wdj", R"(init("100003369","K3Y") login(fn))", "wdjuid=9001&wdjsession=standin-token&wdjname=" NAME, "",
     "", "p23", R"(pay("6.8","A1","棠影记","65金币",fn))", "p24", "reLogin(fn)", "login(fn)"},
    {"360", "init() login(fn)", "360session=standin-token", "", "", "p25",
     R"(pay(fn,"T0KEN","55","6.8","10","65金币","2","http://notify.test/","棠影记","沈棠","7","A1"))", "p26",
     "reLogin(fn)", "login(fn)"},
    {"uc",
     R"(initSDK(false,2,540081,38106,3049,"棠影记",true,true) login(false,"",null) createFloatButton() )"
     "getSid() showFloatButton(0,0,true)",
     "ucsession=standin-token",
     R"(submitExtendData("loginGameRole","{\"roleId\":\"7\",\"roleName\":\"沈棠\",\"roleLevel\":\"30\",)"
     R"(\"zoneId\":1001,\"zoneName\":\"海棠春睡\"}"))",
     "", "p27", R"(pay(false,"6.8",0,"7","沈棠","30","A1"))", "p28", "logout()", R"(login(false,"",null))"},
    {"az", R"(init(fn,"K3Y","S3CRET","AnZhi","棠影记",fn,fn,fn) floaticon(0) login(true))",
     "azsession=standin-token&azuid=9001&azname=" NAME, "", "floaticon(2) floaticon(0) floaticon(1)", "p29",
     R"(pay(0,"6.8","65金币","A1"))", "p30", "logout()", "login(true)"},
    {"dl", R"(init("825","1714","1001","K3Y") login(fn))", "dlsession=standin-token&dluid=9001&dlname=" NAME,
     "", "floaticon(1) floaticon(0)", "p39", R"(pay(fn,"6.8","65金币","A1"))", "p40", "logout()",
     "login(fn)"},
    {"op", R"(init(fn,"K3Y","S3CRET") login(fn,fn))", "opsession=standin-token",
     R"(submitINFO("1650",1001,"沈棠","30"))", "floaticon(false) floaticon(true)", "p31",
     R"(pay(fn,"A1","6.8","65金币","65金币","http://notify.test/"))", "p32", "reLogin(fn,fn)",
     "login(fn,fn)"},
    {"nd",
     R"(init91SDK(114564,"K3Y",0) ndSetRestartWhenSwitchAccount(true) ndLogin() ndGetSessionId() )"
     "ndGetLoginUin() ndGetNickName()",
     "ndsession=standin-token&nduid=9001&ndname=" NAME, "", "ndToolBarHide() ndToolBarShow(1)", "p15",
     R"(ndUniPayAsyn("A1","2","65金币",6.8,6.8,1,"65金币"))", "p16", "ndLogout(1) ndLogin()", "ndLogin()"},
    {"3g", "init(fn,2562,2550) login(fn)", "3gsession=standin-token&3guid=9001", "",
     "floaticon(2) floaticon(1)", "p33", R"(pay(fn,"6.8","A1"))", "p34", "login(fn)", "login(fn)"},
    {"mi", R"(init("26202","K3Y") login(fn,true))", "misession=standin-token&miuid=9001", "", "", "p35",
     R"(pay(fn,"A1","6.8","1000","3","30","无","沈棠","7",1001))", "p36", "login(fn,false)",
     "login(fn,true)"},
    {"le", R"(init(fn,fn,"79104857469653564777"))", "lesession=standin-token", "", "", "p41",
     R"(pay(fn,"79104857469653564777","K3Y",2,6,"A1","http://notify.test/"))", "p42", "login()", "login()"},
    {"bf", "login(fn)", "bfsession=standin-token&bfuid=standin-token", "", "", "p43",
     R"(pay(fn,"949458","K3Y","A1","65金币","http://notify.test/","6.8","棠影记","沈棠","2","7",1001,"A1"))",
     "p44", "logout() login(fn)", "login(fn)"},
};

class EveryStore : public PayFixture, public testing::WithParamInterface<StoreCase> {};

TEST_P(EveryStore, GoesFromInitThroughPaymentToAnAccountSwitch) {
    const StoreCase& store = GetParam();
    launch(on(store.gamePlat, R"("appKey": "K3Y", "appSecret": "S3CRET")"));
    // The loader appears when the SDK has answered and the login request is going out, so both
    // records are complete by then.
    waitUntil([this] { return rt().loader != nullptr; });
    EXPECT_EQ(called(), store.start);
    EXPECT_EQ(sent(), "server&type=login&" + store.loginKeys);

    answerAccountRequest(R"({"ptuid": "55", "pttoken": "T0KEN"})");
    enterZone();
    EXPECT_EQ(called(), store.atHome);
    // Leaving and returning lets a store hide its floating button and show it again. Stores with
    // such a button list those calls in awayAndBack.
    application.onDeactivate();
    application.onActivate();
    EXPECT_EQ(called(), store.awayAndBack);

    openTopUp();
    tap("btn.btnpay01");
    // For qd a further button has to be tapped before the order is created.
    if (store.gamePlat == "qd") tap("btn.pay202");
    EXPECT_EQ(sent(), "action&key=" + store.createKey + "&a=4");
    replyOrder(store.createKey);
    EXPECT_EQ(called(), store.pay);
    // The created order goes to the SDK first. A check request before the SDK has answered would
    // ask about a payment that has not happened yet.
    EXPECT_EQ(sent(), "");
    letSdkAnswer();
    EXPECT_EQ(sent(), "action&key=" + store.checkKey + "&b=A1");
    // The SDK's answer alone does not close the window; the server's reply to the check does.
    EXPECT_TRUE(rt().win_Pay_Ctrl);
    replyOrder(store.checkKey);
    EXPECT_FALSE(rt().win_Pay_Ctrl);

    // The two ways into an account switch can differ: dk logs out from the settings but logs in
    // from the button.
    rt().platform->switchAccount(StorePlatform::SwitchFrom::Settings);
    EXPECT_EQ(called(), store.fromSettings);
    rt().platform->loginFromButton();
    EXPECT_EQ(called(), store.fromButton);

    // By now the keys and tokens have passed through login, payment and switching, so the whole
    // run is searched for them.
    for (const char* secret : {"K3Y", "S3CRET", "T0KEN", "standin-token"}) {
        EXPECT_THAT(log.containing(secret), IsEmpty());
    }
}

// The gamePlat becomes the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryStore, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.gamePlat; });

using Stores = PayFixture;

TEST_F(Stores, WithoutTheSdkOnlyAToastShows) {
    // The wording is kept per step because it is not uniform: op uses one text for the login
    // button and another for the settings.
    const struct {
        std::string gamePlat, atStart, atSwitch, inSettings, orderKey, atPayment;
    } cases[] = {
        {"qd", "调用起点登录接口失败", "调用起点切换帐户接口失败", "调用起点切换帐户接口失败", "p13",
         "调用起点接口失败"},
        {"dk2", "调用多酷登录接口失败", "调用多酷切换帐户接口失败", "调用多酷切换帐户接口失败", "p37",
         "调用多酷接口失败"},
        {"gf", "调用机锋登录接口失败", "调用机锋切换帐户接口失败", "调用机锋切换帐户接口失败", "p21",
         "调用机锋接口失败"},
        {"uc", "", "调用九游UC切换帐户接口失败", "调用九游UC切换帐户接口失败", "p27", "调用九游UC接口失败"},
        {"op", "", "调用OPPO切换帐户接口失败", "调用安OPPO换帐户接口失败", "p31", "调用接口失败"},
        {"nd", "", "", "", "p15", "调用接口失败"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gamePlat);
        launch(on(each.gamePlat, R"("sdk": "none")"));
        EXPECT_EQ(toast(), each.atStart);
        // Outwaiting the toast keeps the next check from reading the old text.
        outwaitToast();
        waitFor("login.btnloginbig");
        tap("login.btnloginbig");
        EXPECT_EQ(toast(), each.atSwitch);
        outwaitToast();
        rt().platform->switchAccount(StorePlatform::SwitchFrom::Settings);
        EXPECT_EQ(toast(), each.inSettings);
        EXPECT_EQ(sent(), "");

        // No zone has been entered here, so the test supplies the server address itself before it
        // creates an order.
        rt().currentServerUrl = "http://zone1.test/";
        Orders::create(rt(), {1}, PayTier{{}});
        replyOrder(each.orderKey);
        EXPECT_EQ(toast(), each.atPayment);
        // Drops the order's requests, so that the next store starts with an empty record.
        sent();
    }
}

TEST_F(Stores, SomeLeaveTheMakerOrItsChannelsOffTheLoginScreen) {
    const struct {
        const char* gamePlat;
        bool namesMaker, listsChannels;
    } cases[] = {{"qd", true, true}, {"uc", false, false}, {"dl", true, false}};
    for (const auto& [gamePlat, namesMaker, listsChannels] : cases) {
        SCOPED_TRACE(gamePlat);
        // Without an SDK the login gets no further, which keeps the login screen up for
        // inspection.
        launch(on(gamePlat, R"("sdk": "none")"));
        outwaitToast();
        waitFor("login.btnloginbig");
        EXPECT_EQ(shows("login.titleicon3"), namesMaker);
        EXPECT_EQ(shows("login.titleiconqq"), listsChannels);
    }
}

TEST_F(Stores, AnIncompleteLoginResultSendsNothing) {
    const struct {
        const char* gamePlat;
        // Counts the callbacks in the order in which the store handed them over, from 0. For 3g
        // the first belongs to init, so its login result goes to number 1; wdj passes none to
        // init, so there it is number 0.
        int callback;
        const char* result;
    } cases[] = {{"wdj", 0, ""},    {"wdj", 0, "9001,name"}, {"dl", 0, "9001,name,"}, {"3g", 1, "token"},
                 {"mi", 0, "9001"}, {"az", 1, "{broken"},    {"az", 1, "[1]"},        {"360", 0, ""}};
    for (const auto& each : cases) {
        launch(on(each.gamePlat));
        // The muted SDK gives no answer of its own, so whatever is sent comes from this result.
        takeOverSdk().callbacks.at(each.callback)(each.result);
        EXPECT_EQ(sent(), "") << each.gamePlat << " " << each.result;
    }
}

TEST_F(Stores, ALoginResultCannotAddKeysOfItsOwn) {
    launch(on("wdj"));
    // The result is split at its commas into id, name and session, while the request puts the
    // session before the name. With & sent as %26, type=autoreg stays part of the id and cannot
    // replace the request's own type.
    takeOverSdk().callbacks.at(0)("1&type=autoreg,a b+,s=");
    EXPECT_EQ(sent(), "server&type=login&wdjuid=1%26type=autoreg&wdjsession=s=&wdjname=a%20b%2B");
    EXPECT_EQ(rt().currentGameName, "a b+");
}

TEST_F(Stores, ALogoutInTheSdkEndsTheSessionAndLogsInAgain) {
    for (const char* gamePlat : {"dk", "uc", "az"}) {
        SCOPED_TRACE(gamePlat);
        signIn("{}", on(gamePlat));
        openTopUp();
        rt().platform->switchAccount(StorePlatform::SwitchFrom::ZoneJoin);
        // Two answers are needed: the first reports the logout, which tears down the scene, the
        // windows and the player record; the second answers the new login and brings its request.
        letSdkAnswer();
        EXPECT_TRUE(rt().server_Login_Ctrl);
        EXPECT_FALSE(rt().win_Pay_Ctrl || rt().main_Scene_Ctrl || rt().oCub);
        letSdkAnswer();
        EXPECT_THAT(sent(), testing::StartsWith("server&type=login"));
    }
}

TEST_F(Stores, XiaomiLogsInAgainAfterALogout) {
    launch(on("mi"));
    called();
    // A copy, so that the callback outlives whatever the login it sets off does to the recorded
    // list. This store reports a logout through its login callback, with the word in place of a
    // result.
    const SdkCallback loginSuccess = takeOverSdk().callbacks.at(0);
    loginSuccess("logout");
    EXPECT_EQ(called(), "login(fn,true)");
    EXPECT_EQ(sent(), "");
}

TEST_F(Stores, UcActsOnlyOnItsOwnCodesAndExitsWithTheGame) {
    signIn("{}", R"({"launcher": "uc"})");
    RecordingSdk& sdk = takeOverSdk();
    called();
    sent();
    sdk.onStatus("Pay", 0);  // no order yet
    rt().oPalipay = Value::object({{"o", "A1"}});
    sdk.onStatus("Login", 0);
    // There is an order now, but -500 is not a code that leads to a check, so nothing may be sent
    // for it.
    sdk.onStatus("Pay", -500);
    sdk.onStatus("InitSDK", -1);
    EXPECT_EQ(toast(), "调用九游UC登录接口失败");
    // Joining the two records shows in one check that neither the server nor the SDK was called.
    EXPECT_EQ(sent() + called(), "");

    pressBack();
    tap("确认");
    EXPECT_EQ(called(), "exitSDK()");
    EXPECT_TRUE(application.hasExited);
}

TEST_F(Stores, NdOwnsThePausePageAndTheExit) {
    signIn("{}", on("nd"));
    called();
    // The four events yield one foreground check and one pause page; the repeated false adds no
    // further call. ndExit() comes from the back key, in place of the game's own question.
    application.onThrottle(false);
    application.onThrottle(true);
    application.onThrottle(false);
    application.onThrottle(false);
    pressBack();
    EXPECT_EQ(called(), "ndCheckAppOnForeground() ndPause() ndExit()");
    EXPECT_FALSE(shows("确认"));
    letSdkAnswer();
    // Resets the flag as it reads it, so that the last check sees only the exit caused by the
    // failed init.
    EXPECT_TRUE(std::exchange(application.hasExited, false));

    takeOverSdk().onStatus("NdSetOnSwitchAccountListenerFunction", 0);
    EXPECT_FALSE(rt().main_Scene_Ctrl || rt().server_Login_Ctrl);
    takeOverSdk().onStatus("NdInitFunction", -1);
    EXPECT_TRUE(application.hasExited);
}

TEST_F(Stores, AnIncompleteOrderOrAnEmptyResultGoesNoFurther) {
    signIn("{}", on("wdj"));
    RecordingSdk& sdk = takeOverSdk();
    openTopUp();
    called();
    tap("btn.btnpay01");
    // An order with just a number and a price stops at a toast and never reaches the SDK.
    replyOrder("p23", R"({"o": "A1", "m": "6"})");
    EXPECT_EQ(toast(), "获取豌豆荚订单失败");
    EXPECT_EQ(called(), "");

    tap("btn.btnpay01");
    replyOrder("p23");
    // Removes the requests for the orders, so the final check concerns only the empty result. The
    // newest callback is the one that came with the payment.
    sent();
    sdk.callbacks.back()("");
    EXPECT_EQ(sent(), "");
}

TEST(PlatformSettings, RefuseWhatCannotWork) {
    // Each text sets a single key, so a missing exception points to that key.
    for (const char* bad : {R"({"sdk": "real"})", R"({"version": "1.1.3"})", R"({"user_sk": {}})",
                            R"({"webPortal": "file:///tmp"})"}) {
        EXPECT_THROW(LaunchSettings::parse(bad), std::runtime_error) << bad;
    }
}

// The user id and session key are part of the settings, so the game starts without a login screen.
// packageBase goes into the JSON as it stands and must hold no quotes or backslashes.
std::string webBuild(const std::string& packageBase) {
    return R"({"gamePlat": "qq", "gameType": "sns", "user_id": 70, "user_sk": "page-key", "gate": {"vcc": "12"},
        "version": {"d": ")" +
           packageBase + R"(", "i": "1001",
                    "ts": [{"i": "1001", "n": "海棠春睡", "w": "http://zone1.test/", "f": "1"}]}})";
}

TEST_F(Stores, TheWebEditionFetchesItsPackagesAndPaysOnItsPage) {
    useStandin();
    launch(webBuild("http://files.test/"));
    EXPECT_FALSE(rt().server_Login_Ctrl);
    waitFor("login.btngamestart");
    // The 12 is the vcc of the gate entry, added to the address as the package's version.
    EXPECT_EQ(network.urls.front(), "http://files.test/CardChar.pack?v=12");
    EXPECT_TRUE(storage.exists("packages/CardOther.pack"));

    // Up to here the server answered by itself; from now on the test gives the replies, so it can
    // look at each request first.
    network.server = nullptr;
    enterZone();
    EXPECT_THAT(network.urls, testing::Contains(testing::HasSubstr("bvuid=70&bvusk=page-key")));
    openTopUp();
    // The button shows ten times the r of the price list: 6 * 10 = 60.
    tap("60 Q点得\n65金币");
    EXPECT_EQ(sent(), "action&key=p7&a=4");
    replyOrder("p7");
    // The page's script takes over the payment with the order's m, and the order is forgotten at
    // once.
    EXPECT_THAT(application.scriptCalls, testing::ElementsAre("toDialogBuy(6.8)"));
    EXPECT_FALSE(rt().oPalipay);
}

TEST_F(Stores, TheWebEditionShowsEachPackageAsItComes) {
    launch(webBuild("http://files.test/"));
    waitUntil([this] { return showsText("正在加载人物卡牌(1/8)　大小：0.00M　进度：0%"); });
    // 3 << 19 bytes are 1.5M and 4 << 20 are 4M. That is 37.5 percent, and the fraction is cut
    // off.
    ASSERT_TRUE(network.reportProgress("CardChar.pack", 3 << 19, 4 << 20));
    EXPECT_TRUE(showsText("大小：4.00M　进度：37%"));
    EXPECT_EQ(find("load.loadpackblood")->width(), 19);
    // A total of 0 means the size is not known. The 2.5M received so far are shown as the size,
    // and the progress stays at 0% instead of dividing by zero.
    ASSERT_TRUE(network.reportProgress("CardChar.pack", 5 << 19, 0));
    EXPECT_TRUE(showsText("大小：2.50M　进度：0%"));
}

TEST_F(Stores, TheLargestPackagesFitThroughRealHttp) {
    // Over the loopback the packages cross a real HTTP connection, so their full size has to get
    // through before the start button shows.
    useStandin(Wire::Loopback);
    launch(on("360", R"("gameType": "sns")"));
    EXPECT_TRUE(waitFor("login.btngamestart"));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Stores, AServerCannotPointThePackagesAtLocalFiles) {
    // A folder path stands where the package address belongs. The empty list of addresses shows
    // that it was turned down before a request was made, not after a failed one.
    launch(webBuild(packageFolder()));
    waitUntil([this] { return !toast().empty(); });
    EXPECT_EQ(toast(), "资源包 CardChar 无法读取！");
    EXPECT_THAT(network.urls, IsEmpty());
}

}  // namespace
