/*
 * Follows the program from the first logo to the login form and on through the loading of its
 * packages. It also covers the settings that choose a channel, the calls made to the native side,
 * the offer of a new version and the back key. Time is driven by wait() and waitUntil(), so a test
 * can stop in the middle of the chain of eight packages and interfere there.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "launcher/PelioBase.h"
#include "support/Client.h"
#include "toolkit/views/LoadBar.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using LaunchTest = ClientTest;

TEST_F(LaunchTest, TheLogoAndTheLoadingScreenLastASecondEachThenTheRootTakesOver) {
    const PelioBase& launcher = PelioBase::launch({}, native);
    // Stops one millisecond short of the full second, so the next wait proves the exact moment of
    // the change.
    wait(999);
    EXPECT_TRUE(shows("load.logo_102"));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("首次加载资源较慢，请各位小主稍等片刻。"));
    wait(1000);
    EXPECT_FALSE(shows("load.loadpackblood"));
    waitUntil([&] { return showsText("正在加载主文件(1/1) 大小:"); });
    EXPECT_FALSE(launcher.root());

    waitFor("login.btnlogin");
    // The logo and the loading screen have been removed, which leaves the root as the only child.
    EXPECT_EQ(launcher.children().size(), 1u);
    EXPECT_THAT(native.calls, ElementsAre("initOpenUDID()", "xgStart()"));
    EXPECT_TRUE(application.isKeptAwake);
}

TEST_F(LaunchTest, TheSettingsChooseTheIdentity) {
    // Empty settings give the defaults, a launcher name selects a ready-made identity, and single
    // fields can be set by themselves.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "bv 1001 android"},
        {R"({"launcher": "base"})", "360 1102 android"},
        {R"({"launcher": "uc"})", "uc 1104 android"},
        {R"({"gamePlat": "ios", "gameDevice": "ios", "gameChannelId": 2001, "gameType": ""})",
         "ios 2001 ios"},
    };
    for (const auto& [settings, identity] : cases) {
        launch(settings);
        EXPECT_EQ(rt().gamePlat + " " + rt().gameChannelId + " " + rt().gameDevice, identity);
        EXPECT_TRUE(rt().isMobile());
    }
    // Refused are empty text, a list at the top, an unknown launcher, a key in the wrong case, a
    // value of the wrong type and an address that is not a web address.
    for (const char* bad : {"", "[]", R"({"launcher": "x"})", R"({"gameplat": "bv"})", R"({"gamePlat": []})",
                            R"({"accountServer": "file:///"})"}) {
        EXPECT_THROW(LaunchSettings::parse(bad), std::runtime_error) << bad;
    }
}

TEST_F(LaunchTest, OnlyASettingsFileOfSensibleSizeIsRead) {
    const TempFolder folder;
    // A plain open of a fifo for reading waits until somebody writes, so a reader that did not
    // refuse it would hang the test. /dev/zero never ends, which calls for a limit on size as
    // well.
    const std::string fifo = folder.path() + "fifo", large = folder.path() + "large.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The spaces keep the JSON valid, so 65536 of them plus 18 bytes of settings can be refused
    // for size alone. The stream closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(large) << R"({"launcher": "uc"})" << std::string(64 << 10, ' ');
    for (const std::string& path : {fifo, std::string("/dev/zero"), large, folder.path() + "missing"}) {
        EXPECT_THROW(LaunchSettings::read(path), std::runtime_error) << path;
    }
    // The settings text is exactly 18 bytes long, so the cut removes just the padding.
    std::filesystem::resize_file(large, 18);
    EXPECT_EQ(LaunchSettings::read(large).launcher, LaunchSettings::Launcher::Uc);
}

TEST_F(LaunchTest, TheQqChannelsGetTheirHooksUnderTheCrossedNames) {
    launch(R"({"gameChannelId": "1009"})");
    EXPECT_THAT(native.calls, ElementsAre("initOpenUDID()", "prismOnPause()", "xgStart()", "QQUpdate()"));
    EXPECT_TRUE(shows("login.titleicon4"));
    native.calls.clear();
    application.onDeactivate();
    application.onActivate();
    application.onInvoke({});
    application.onInvoke({"pay://done"});
    // Leaving the app calls the resume hook and coming back calls the pause hook. The invocation
    // without arguments adds no call, so four events leave three entries.
    EXPECT_THAT(native.calls, ElementsAre("prismOnResume()", "prismOnPause()", "alipayBackURL(pay://done)"));
}

TEST_F(LaunchTest, ThePackagesLoadInTurnAndOnlyOnce) {
    launch();
    tap("login.btnfreelogin");
    answerAccountRequest();
    waitUntil([&] { return showsText("正在加载声音资源(6/8)　大小："); });
    // The card package may not have been created yet, or may still be loading. Both count as not
    // loaded.
    EXPECT_FALSE(rt().packCardResource && rt().packCardResource->isLoaded());
    EXPECT_GE(find("load.loadpackblood")->width(), 290);
    waitFor("login.btngamestart");
    EXPECT_FALSE(shows("load.loadpackbgMC"));

    tap("login.btnreturnlogin");
    tap("login.btnfreelogin");
    answerAccountRequest();
    waitFor("login.btngamestart");
    // The log names the last package once after two passes, so the second pass did not load it
    // again.
    EXPECT_EQ(log.containing("CardOther.pack").size(), 1u);
}

TEST_F(LaunchTest, AReturnToLoginStopsTheChainAndLetsTheLoadingPackageFinish) {
    launch();
    tap("login.btnfreelogin");
    answerAccountRequest();
    // Leaves while the second package is loading. That one may finish, but it must not start the
    // third.
    waitUntil([&] { return showsText("正在加载装备卡牌(2/8)"); });
    pressBack();
    tap("设置");
    tap("返回登录");
    waitUntil([&] { return rt().packCardEquip->isLoaded(); });
    // Gives the chain ample time to go on, so the absence of the skill package and the zone window
    // means something.
    wait(5000);
    EXPECT_FALSE(rt().packCardSkill || rt().server_Join_Ctrl);
    EXPECT_TRUE(canTap("login.btnfreelogin"));
    EXPECT_TRUE(std::ranges::none_of(rt().children(), [](const auto& child) {
        return dynamic_cast<const LoadBar*>(child.get()) != nullptr;
    }));

    tap("login.btnfreelogin");
    answerAccountRequest();
    // The next login picks up at the third package, as the first two are already loaded.
    waitUntil([&] { return showsText("正在加载技能卡牌(3/8)"); });
    waitFor("login.btngamestart");
}

TEST_F(LaunchTest, AnUnreadablePackageIsNamedAndStopsTheChain) {
    launch();
    const TempFolder installed;
    // The first package is a good copy and the second is plain text, so the chain has to get past
    // one before it fails.
    std::filesystem::copy(packageFolder() + "CardChar.pack", installed.path());
    std::ofstream(installed.path() + "CardEquip.pack") << "not a package";
    // Set only after the launch, so that the start itself still uses the ordinary folder.
    Runtime::current().installFolder = installed.path();
    tap("login.btnfreelogin");
    answerAccountRequest();
    waitUntil([&] { return !toast().empty(); });
    EXPECT_EQ(toast(), "资源包 CardEquip 无法读取！");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("CardEquip.pack")));
    wait(5000);
    EXPECT_FALSE(rt().server_Join_Ctrl);
}

TEST_F(LaunchTest, VersionsCompareNumberByNumber) {
    // The installed version is 1.1.3. 1.0.10 is older although 10 is more than 3, and 1.1.10 is
    // newer although it sorts before 1.1.3 as text. Keep 1.1.10 last, because the checks after the
    // loop use the window this case leaves open.
    const std::pair<std::string, bool> cases[] = {
        {"1.1.3", false}, {"1.0.10", false}, {"", false}, {"1.2", true}, {"1.1.10", true}};
    for (const auto& [latest, isNewer] : cases) {
        launch();
        tap("login.btnfreelogin");
        answerAccountRequest(R"({"version": {"v": ")" + latest + "\"}}");
        wait(4000);
        EXPECT_EQ(shows("升 级"), isNewer) << latest;
        EXPECT_EQ(shows("login.btngamestart"), !isNewer) << latest;
        // When an update is offered, the data folder holds no mention of the first package, so
        // loading did not begin.
        EXPECT_EQ(dataFolder.allBytes().find("CardChar.pack") == std::string::npos, isNewer) << latest;
    }
    EXPECT_TRUE(showsText("[1001]\n\n当前版本：v 1.1.3\n最新版本：v 1.1.10"));
    // The window stays open after the first tap, so the page can be opened a second time.
    tap("确认");
    tap("确认");
    const auto page = testing::MatchesRegex(R"(http://download\.test/\?v=1\.1\.10[0-9]{13})");
    EXPECT_THAT(application.openedPages, ElementsAre(page, page));
}

TEST_F(LaunchTest, TheBackKeyAsksBeforeHidingTheApp) {
    launch();
    pressBack();
    // A second press must not pile up another question: one tap on return clears the screen.
    pressBack();
    tap("返回");
    EXPECT_THAT(texts(), Not(Contains("小主，您确定要暂时离开一会吗？")));
    pressBack();
    tap("确认");
    EXPECT_TRUE(application.isMinimised);
    EXPECT_FALSE(application.hasExited);
    EXPECT_TRUE(canTap("login.btnlogin"));
}

}  // namespace
