// The player info window, renaming and the settings.

#include "core/Navigation.h"
#include "core/data/FuncConfig.h"
#include "support/Client.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProfileTest : public ClientTest {
protected:
    void openInfo(std::string_view home = "{}") {
        signIn(home);
        tap("bg.infoexp");
    }
    // Goes through the dialog of the back key, which can be reached before a login as well as
    // after one.
    void openSettings() {
        pressBack();
        tap("设置");
    }
};

TEST_F(ProfileTest, ShowsThePlayerAndEveryVipLevel) {
    openInfo();
    EXPECT_TRUE(shows("帐号：7\n经验：120/900\n体力：60/60\n战力：4321"));
    EXPECT_TRUE(shows("VIP1每天可以购买4次体力，擂台10次。"));
    EXPECT_TRUE(shows("VIP2每天可以购买6次体力，擂台12次，\n跳过战斗动画，参拜双倍奖励。"));
    // Five pulls of 430 pixels bring the list to its last rows. The position checked at the end is
    // where it must come to rest, with the last brown icon 200 below the top of the board.
    for (int pull = 0; pull < 5; ++pull)
        drag({680, 520}, {680, 90});
    EXPECT_TRUE(
        shows("VIP13每天可以购买17次体力，擂台23次，\n跳过战斗动画，参拜双倍奖励，休息双倍奖励，\n"
              "炼丹双倍奖励，垂钓双倍奖励，狩猎双倍奖励，\n招募双倍奖励，神技双倍奖励。"));
    EXPECT_EQ(placeOf("icon.iconbgbrown", -1).y - placeOf("bg.winboardMMC").y, 200);
}

TEST_F(ProfileTest, TheGiftCodePanelIsModalAndKeepsItsCode) {
    openInfo();
    tap("兑换");
    EXPECT_FALSE(canTap("返回") || canTap("充值"));
    tap("确认");
    EXPECT_EQ(toast(), "兑奖码不能为空！");
    // Unescaped, the & and = would split the request into further keys. They go out as %26 and
    // %3D, and 棠 as its three UTF-8 bytes.
    type(0, "a&b=棠");
    // The second round types nothing: a refusal leaves the panel open with the code still in its
    // field.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("确认");
        EXPECT_EQ(sent(), "action&key=g5&b=a%26b%3D%E6%A3%A0");
        reply(R"({"key": "g5", "stat": "兑奖码无效。"})");
    }
    tap("取消");
    EXPECT_TRUE(canTap("返回"));
}

TEST_F(ProfileTest, ARenameIsCheckedSentAndShown) {
    openInfo();
    tap("改名");
    EXPECT_TRUE(shows("小主，改名需要消耗100金币，请输入新名字并确认。"));
    // The info window shows beneath the dialog, but takes no taps.
    EXPECT_TRUE(shows("改名"));
    EXPECT_FALSE(canTap("改名"));
    tap("确认");
    EXPECT_EQ(toast(), "帐号不能为空！");
    type(0, "a/b");
    tap("确认");
    EXPECT_EQ(toast(), "用户名不能包含特殊字符\\/\"！");
    type(0, "A&B");
    tap("确认");
    EXPECT_EQ(sent(), "action&key=i3&b=A%26B");
    reply(R"({"key": "i3", "stat": "这个名字已经有人用了。"})");
    EXPECT_EQ(fields().at(0)->text(), "A&B");
    // A refused name stays readable until the field gets the focus, which empties it for the next
    // attempt.
    focus(0);
    EXPECT_EQ(fields().at(0)->text(), "");
    type(0, "A&B");
    tap("确认");
    // The new pg makes the next rename free, so the dialog opened afterwards no longer names the
    // 100 gold.
    reply(R"({"key": "i3", "cub": {"n": "A&B"}, "cul": {"pg": ["0"]}})");
    EXPECT_FALSE(rt().win_Rename_Ctrl);
    EXPECT_TRUE(shows("A&B"));
    tap("改名");
    EXPECT_TRUE(shows("请输入新名字并确认。"));
}

TEST_F(ProfileTest, TheMusicSwitchStopsTheMusicAndResumesWithTheNextTrack) {
    signIn();
    openSettings();
    tap("开启/关闭音效");
    EXPECT_EQ(audio.track(), "bgmusic1");
    EXPECT_FALSE(rt().isOn(SoundSetting::Effects));
    tap("开启/关闭音乐");
    EXPECT_EQ(audio.track(), "");
    EXPECT_EQ(count("bg.settingbtn"), 2);
    // Switching the music on again asks for the next track instead of continuing the old one,
    // hence bgmusic2.
    tap("开启/关闭音乐");
    EXPECT_EQ(audio.track(), "bgmusic2");
}

TEST_F(ProfileTest, BeforeLoginTheSavedSettingsAreLoadedNotOverwritten) {
    // The settings are stored only after the launch, so a later step has to load them. The list
    // lacks bgmusic and holds a stray "?"; one tap must write bgmusic, keep the two saved zeros
    // and drop the stray entry.
    launch();
    FuncConfig::setSettingConfig(
        *Value::parse(R"(["?", {"n": "fightmusic", "v": "0"}, {"n": "effectmusic", "v": "0"}])"));
    openSettings();
    tap("开启/关闭音乐");
    EXPECT_EQ(FuncConfig::getSettingConfig(), *Value::parse(R"([{"n": "bgmusic", "v": "1"},
        {"n": "fightmusic", "v": "0"}, {"n": "effectmusic", "v": "0"}])"));
    tap("检查更新");
    // Before a login the text gives the version without a verdict; once signed in, it also says
    // whether that is the newest.
    EXPECT_TRUE(shows("当前版本：1.1.3_201407040000"));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(ProfileTest, ANewerBuildIsMarkedAndOffered) {
    openInfo();
    EXPECT_FALSE(shows("icon.iconnewMC"));
    tap("设置");
    tap("检查更新");
    EXPECT_TRUE(shows("当前已是最新版本：1.1.3_201407040000"));
    EXPECT_FALSE(canTap("bg.settingbar") || shows("确认"));

    // Newer by exactly 2^32.
    rt().oVer.set("s", "205702007296");
    // Cut to 32 bits, the two build numbers would be equal and no mark would appear. Closing the
    // windows and updating the info window draws it again with the new number.
    rt().cleanWins();
    rt().win_Info_Ctrl.update();
    EXPECT_TRUE(shows("icon.iconnewMC"));
    tap("设置");
    EXPECT_TRUE(shows("icon.iconnewMC"));
    tap("检查更新");
    // The address carries the time at which the dialog was built, not the time of the tap, so the
    // clock is read before the second passes.
    const Milliseconds builtAt = clock.now();
    EXPECT_TRUE(shows("发现新版本：1.1.3_205702007296\n是否马上更新？"));
    wait(kOneSecond);
    tap("确认");
    EXPECT_THAT(application.openedPages, ElementsAre("http://download.test/?v=" + std::to_string(builtAt)));
    EXPECT_TRUE(canTap("bg.settingbar"));
}

TEST_F(ProfileTest, TheButtonsDependOnTheBuildAndTheAccount) {
    struct Case {
        const char *type, *platform;
        int guest;
        bool bind, check, login;
    };
    signIn();
    // The first four rows each differ from the last in one respect: the guest flag, the store, the
    // game type or the platform. The full row stands last because the taps after the loop need its
    // buttons.
    for (const Case& row :
         {Case{"mobile", "bv", 0, false, true, true}, Case{"mobile", "nd", 1, true, false, true},
          Case{"sns", "bv", 1, false, false, true}, Case{"mobile", "qq", 1, false, false, false},
          Case{"mobile", "bv", 1, true, true, true}}) {
        SCOPED_TRACE(std::string(row.type) + row.platform);
        rt().gameType = row.type;
        becomePlatform(row.platform);
        rt().user_flag = row.guest;
        // Not by the back key, which the 91 store answers with its own dialog.
        Open::settings(rt());
        EXPECT_EQ(std::tuple(shows("绑定帐号"), shows("检查更新"), shows("返回登录")),
                  std::tuple(row.bind, row.check, row.login));
    }
    tap("绑定帐号");
    EXPECT_TRUE(showsText("当前帐号为："));
    tap("返回");

    tap("返回登录");
    EXPECT_TRUE(canTap("login.btnlogin"));
    EXPECT_FALSE(rt().win_Set_Ctrl || rt().main_Scene_Ctrl || rt().timerGlobal.isRunning());
    EXPECT_EQ(audio.track(), "");
}

TEST_F(ProfileTest, TheReturnToLoginHasItsOwnWordsForAMissingOppoSdk) {
    // The failed SDK call costs only a toast: the scene still gives way to the login screen.
    signIn("{}", R"({"sdk": "none"})");
    becomePlatform("op");
    Open::settings(rt());
    tap("返回登录");
    EXPECT_EQ(toast(), "调用安OPPO换帐户接口失败");
    EXPECT_TRUE(rt().server_Login_Ctrl && !rt().main_Scene_Ctrl);
}

}  // namespace
