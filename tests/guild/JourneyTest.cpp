/*
 * Takes one player over loopback through a guild's life: disbanding the old one, founding another,
 * admitting and promoting members, posting, fighting and joining the flag war. The state carries
 * over from step to step, so their order matters. At the end the log is searched for secrets and
 * problems.
 */
#include "guild/GuildTest.h"

using testing::IsEmpty;

namespace {

class GuildJourney : public GuildTest {
protected:
    void tapThrough(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            outwaitToast();
            tap(target);
        }
    }
};

TEST_F(GuildJourney, FromFoundingToTheFlagWar) {
    signInAsDemo(Wire::Loopback);
    tapThrough({"menu.menubtn6", "宗府", "解散"});
    fillIn({"123456", "demo@example.com"});
    tapThrough({"确认", "创建"});
    // &, =, % and # have a meaning in a query, so these texts arrive intact only if they are
    // encoded.
    fillIn({"棠&影=100%#", "secret&密=%#", "secret&密=%#", "tang+ying@example.org"});
    tap("创建");
    EXPECT_TRUE(shows("棠&影=100%#"));

    tapThrough({"属员", "审核", "icon.iconright"});
    EXPECT_EQ(count("icon.iconright"), 2);
    tapThrough({"返回", "btn.checkbox", "提升"});
    type(0, "secret");
    tap("确认");
    EXPECT_EQ(toast(), "管理密码错误！");
    type(0, "secret&密=%#");
    tap("确认");
    EXPECT_TRUE(shows("副宗主"));

    tapThrough({"议事"});
    type(0, "开府啦&a=1#100%");
    tap("btn.guildsay");
    EXPECT_TRUE(shows("沈清棠：开府啦&a=1#100%"));

    tapThrough({"征战", "玄机道长"});
    tap("征战", -1);
    sitOutFight();
    EXPECT_EQ(count("玄机道长"), 2);
    EXPECT_TRUE(shows("当天已征战总次数：1/15") && canTap("复活征战"));

    tapThrough({"返回", "抢夺", "请宗主插旗", "确认"});
    waitFor("现在可参战");
    tapThrough({"现在可参战", "马上参战"});
    sitOutFight();
    EXPECT_TRUE(canTap("复活再战"));
    tap("返回");
    EXPECT_TRUE(canTap("现在可参战"));

    // The promotion was sent twice, with the wrong password and with the right one.
    EXPECT_EQ(log.containing("key=j9&").size(), 2u);
    // "secret" matches the right and the wrong password, and "example." both mail addresses.
    for (const char* secret : {"p=123456", "\"123456\"", "secret", "example."})
        EXPECT_THAT(log.containing(secret), IsEmpty());
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_THAT(log.missingSymbols(), IsEmpty());
}

}  // namespace
