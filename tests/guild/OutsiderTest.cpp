/*
 * Plays a player without a guild through the guild screens: the scene's gates, the creation form,
 * the application list and the ranking. The tests enter with a role, tap by visible text, and pair
 * a tap with the exact request it must send and the reply it gets. Replies and direct writes both
 * end up in the state behind rt(), which the next drawing reads, so a test sets values first and
 * taps afterwards. The address check is a plain function and needs no client.
 */
#include "guild/GuildTest.h"
#include "screens/guild/GuildForm.h"

using testing::IsEmpty;

namespace {

using OutsiderTest = GuildTest;

TEST_F(OutsiderTest, TheSceneFollowsTheRoleAndTheLevelGates) {
    struct Case {
        int role, level;
        bool canCreate, canJoin;
        int shadows, newMarks;
    };
    enterAs(kOutsider);
    // The first number gates joining and the second creating: at level 15 creation opens because
    // 15 reaches 15, while joining still waits for 20. An applicant at level 21 can't create, yet
    // no shadow is drawn for that.
    rt().oCul.set("f", Value::list({20, 15}));
    // Taken before the loop so that new marks outside the scene can be subtracted from later
    // counts.
    const int marksOfTheBars = count("icon.iconnewMC");
    for (const Case& c :
         {Case{0, 0, false, false, 2, 0}, Case{0, 14, false, false, 2, 0}, Case{5, 15, true, false, 1, 1},
          Case{0, 21, true, true, 0, 0}, Case{kApplicant, 21, false, true, 0, 0}}) {
        SCOPED_TRACE(c.level);
        rt().oCtm.set("gl", c.role);
        rt().oCub.set("l", c.level);
        // Tapping the menu draws the scene again from the role and level just written; without it
        // the checks would read the previous case.
        tap("menu.menubtn6");
        EXPECT_EQ(canTap("创建"), c.canCreate);
        EXPECT_EQ(canTap("加入"), c.canJoin);
        EXPECT_EQ(shows("等待审核"), c.role == kApplicant);
        EXPECT_EQ(count("action.shadownpcMC"), c.shadows);
        EXPECT_EQ(count("icon.iconnewMC") - marksOfTheBars, c.newMarks);
        EXPECT_TRUE(canTap("排行"));
    }
    rt().oCtm = {};
    tap("menu.menubtn6");
    EXPECT_FALSE(shows("排行"));
}

TEST(GuildMailTest, AnAddressMayStandAnywhereInTheText) {
    // The search has to move on after a failed start: in the last text two stray @ signs come
    // before a@b-c.d.
    for (const char* mail : {"a@b.c", "写给 x.y+z@mail-1.example.cn 的", "@@a@b-c.d"})
        EXPECT_TRUE(GuildForm::chkMail(mail)) << mail;
    // A dot or hyphen needs a character on both sides, the part after the @ needs a dot, and a
    // Chinese character doesn't count as a name.
    for (const char* mail : {"", "a.b", "@b.c", "a.@b.c", "a@b", "a@b.", "a@.c", "a@b-.c", "a@b-", "棠@b.c"})
        EXPECT_FALSE(GuildForm::chkMail(mail)) << mail;
}

TEST_F(OutsiderTest, CreationChecksInOrderAndSendsWhatWasTypedIntact) {
    enterAs(kOutsider);
    rt().currentGuildType = 2;
    tap("创建");
    expectComplaint("创建", "宗府名称不能为空！");
    type(0, "棠&=");
    expectComplaint("创建", "管理密码不能为空！");
    // The passwords differ in the case of one letter, so the comparison must be case-sensitive.
    fillIn({"棠&=", "Se%#", "se%#"});
    EXPECT_EQ(shownIn(0) + "/" + shownIn(1) + "/" + shownIn(2),
              "棠&=/" + maskOf("Se%#") + "/" + maskOf("se%#"));
    expectComplaint("创建", "两次输入密码不同！");
    type(2, "Se%#");
    expectComplaint("创建", "不合法的邮箱！");
    type(3, "a+b@c.cn");

    // Escaping keeps a typed & or = from splitting the query: 棠&= becomes %E6%A3%A0%26%3D. The
    // repeated password is compared locally and not sent.
    const char* request = "action&key=j1&b=%E6%A3%A0%26%3D&p=Se%25%23&q=a%2Bb%40c.cn";
    // A refusal must leave the form filled, because the next tap has to send the identical
    // request.
    exchange("创建", request, R"({"key": "j1", "stat": "金币不足"})");
    exchange("创建", request, R"({"key": "j1", "ctm": {"gl": 3}, "cgb": {"n": "棠社"}})");
    EXPECT_TRUE(shows("棠社"));
    EXPECT_FALSE(canTap("宗府"));
    EXPECT_TRUE(canTap("议事"));
    tap("返回");
    EXPECT_TRUE(canTap("征讨"));
    // "Se%" begins both the typed password and its escaped form Se%25%23, so one search covers
    // either spelling in the log.
    EXPECT_THAT(log.containing("Se%"), IsEmpty());
    EXPECT_THAT(log.containing("c.cn"), IsEmpty());
}

TEST_F(OutsiderTest, EachCreationInputStopsAtItsLimit) {
    enterAs(kOutsider);
    tap("创建");
    std::string longName, sentName;
    for (int character = 0; character < 30; ++character) {
        longName += "棠";
        if (character < 25) sentName += "%E6%A3%A0";
    }
    fillIn({longName, std::string(30, 'p'), std::string(30, 'p'), "a@b.cn" + std::string(39, 'x')});
    exchange(
        "创建",
        "action&key=j1&b=" + sentName + "&p=" + std::string(25, 'p') + "&q=a%40b.cn" + std::string(34, 'x'),
        "{}");
}

TEST_F(OutsiderTest, AppliesToTheChosenGuildAndCancels) {
    enterAs(kOutsider);
    exchange("加入", "glist", R"({"glist": {"ts": [{"i": 5, "n": "甲", "f": "0"}, {"i": 6, "n": "乙", "f": 0},
                                                   {"i": 7, "n": "丙", "f": 3}, {"i": 8, "n": "丁"}]}})");
    // An f of 0 gives a box whether it comes as text or number; 3 and an absent f give words
    // instead.
    EXPECT_EQ(count("btn.checkbox"), 2);
    EXPECT_TRUE(shows("已加盟") && shows("不可申请"));
    expectComplaint("加入", "请先选择一个宗府！");
    tap("甲");
    tap("乙");
    // Choosing 乙 takes the mark from 甲, so one id goes out.
    EXPECT_EQ(count("btn.checkround"), 1);
    exchange("加入", "action&key=j2&a=6", R"({"key": "j2"})");
    EXPECT_FALSE(shows("btn.checkround"));
    expectComplaint("加入", "请先选择一个宗府！");

    tap("甲");
    exchange("加入", "action&key=j2&a=5", R"({"key": "j2", "ctm": {"gl": 9}, "glist": {"ts": [{"f": 2}]}})");
    EXPECT_TRUE(shows("已申请"));
    expectComplaint("取消", "您没有已申请的宗府！");
    // The reply above brought no gi, and cancelling is refused until the state holds one.
    rt().oCtm.set("gi", 5);
    exchange("取消", "action&key=j3", R"({"key": "j3", "ctm": {"gl": 0}, "glist": {}})");
    EXPECT_TRUE(canTap("加入"));
    EXPECT_EQ(count("宗府名称"), 1);
}

TEST_F(OutsiderTest, AChosenGuildKeepsItsMarkWhenItsRowScrollsBack) {
    enterAs(kOutsider);
    exchange("加入", "glist",
             R"({"glist": {"ts": [{"i": 5, "n": "甲", "f": 0}, {}, {}, {}, {}, {"n": "末"}]}})");
    tap("甲");
    // The first row leaves the screen entirely, so the choice can't live in the row's own drawing;
    // the request at the end still names 5.
    drag({480, 420}, {480, 150});
    EXPECT_TRUE(shows("末") && !shows("甲"));
    drag({480, 250}, {480, 520});
    EXPECT_EQ(count("btn.checkround"), 1);
    exchange("加入", "action&key=j2&a=5", R"({"key": "j2"})");
}

TEST_F(OutsiderTest, TheRankingScrollsOverAFixedOwnRow) {
    enterAs(kOutsider);
    exchange("排行", "gorder", R"({"gorder": {"us": []}})");
    EXPECT_TRUE(shows("您还没有加入宗府。"));
    tap("返回");

    exchange("排行", "gorder", R"({"gorder": {"ts": [{"n": "首"}, {}, {}, {}, {}, {}, {}, {"n": "末"}],
                                              "us": [{"o": 88, "n": "名字足足有十六个字那么长的大宗府"}]}})");
    EXPECT_FALSE(shows("末"));
    drag({480, 400}, {480, 200});
    EXPECT_TRUE(shows("末") && !shows("首"));
    EXPECT_EQ(colourOf("88"), 0x8AFF00u);
    EXPECT_THAT(cutOffTexts(), IsEmpty());
}

}  // namespace
