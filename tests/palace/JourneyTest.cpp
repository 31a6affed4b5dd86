/*
 * Plays one session from sign-in through activity, tasks, mail, palace, chat and settings. The
 * steps share one client, so each window is left again before the next icon is tapped. Gold is
 * read once at the start and compared after the worship, which makes the order of the claims part
 * of the check.
 */
#include "core/records/Player.h"
#include "support/Client.h"

using testing::IsEmpty;

namespace {

class PalaceJourney : public ClientTest {
protected:
    /// Taps a reward, and dismisses the popup that announces it.
    void claim(std::string_view target) {
        tap(target);
        // A failed assertion leaves only this helper, so the steps after the claim still run.
        ASSERT_TRUE(rt().win_Award_Ctrl) << target << ": " << toast();
        rt().removeWinAward();
    }
};

TEST_F(PalaceJourney, ADayInThePalace) {
    signInAsDemo(Wire::Loopback);
    const std::int64_t goldAtFirst = Player{rt().oCub}.gold().toLong();

    tap("icon.iconactivity");
    waitUntil([this] { return !shows("action.loadfileMC"); });
    tapAt({480, 250});
    EXPECT_THAT(sent(), testing::EndsWith("payratio&a=1001"));
    rt().cleanMC();

    tap("icon.icontask");
    claim("挑战副本三次");
    EXPECT_TRUE(shows("bg.dailybg03"));
    tap("请安");
    claim("梅妃碎片");
    EXPECT_FALSE(canTap("梅妃碎片"));
    tap("返回");

    tap("tip.mailrun");
    claim("除妖赏赐");
    EXPECT_FALSE(canTap("除妖赏赐"));
    tap("返回");

    tap("menu.menubtn5");
    claim("可参拜");
    EXPECT_TRUE(shows("今日已参拜"));
    // The span covers the task and mail rewards too: together with the worship they add exactly 30
    // gold.
    EXPECT_EQ(Player{rt().oCub}.gold().toLong(), goldAtFirst + 30);

    waitFor("action.speakBTN");
    tap("action.speakBTN");
    type(0, "海棠开了，同去赏花？");
    tap("btn.btnspeak");
    EXPECT_TRUE(showsText("沈清棠(V8)：海棠开了，同去赏花？"));
    tap("返回");

    tap("bg.infoexp");
    tap("设置");
    tap("开启/关闭音乐");
    signInAsDemo();
    EXPECT_EQ(audio.track(), "");
    EXPECT_TRUE(rt().isOn(SoundSetting::Effects));
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
