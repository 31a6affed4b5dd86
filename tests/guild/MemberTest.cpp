/*
 * Checks the guild's windows for outsiders, members and officers: the card, the roster,
 * applications, passwords and the message board. Tests enter with a role, then exchange requests
 * and replies in strict turn. A reply that carries just the action's key counts as a refusal and
 * leaves the form open, while one that also brings new data is an acceptance and redraws the
 * window.
 */
#include "guild/GuildTest.h"

using testing::IsEmpty;

namespace {

constexpr const char* kCard =
    R"({"cgb": {"n": "海棠社", "l": 7, "u1": "沈棠", "u2": "玉笙", "u3": "", "a": 90},
                                  "gnews": {"ts": [{"t": "昨日", "n": "升级了"}]}})";
// Numbers come both as text and as plain numbers, and the last member has no u, so loosely typed
// and incomplete entries are covered as well.
constexpr const char* kRoster = R"({"gusers": {"f": 1, "ts": [
    {"u": "7", "n": "本人", "m": 3}, {"u": 8, "n": "玉笙", "m": "2"}, {"u": 9, "n": "疏影"}, {"n": "无名"}]}})";

using MemberTest = GuildTest;

TEST_F(MemberTest, TabsStackUpUntilTheReturnButtonClosesThemAll) {
    enterAs(kMember);
    exchange("宗府", "guild", kCard);
    EXPECT_FALSE(canTap("宗府"));
    exchange("属员", "gusers", kRoster);
    EXPECT_TRUE(shows("疏影"));
    EXPECT_FALSE(shows("btn.checkbox") || shows("审核"));
    exchange("征战", "gbinfo", R"({"gbinfo": {"t": 60}})");
    exchange("议事", "gmsg&a=100000", R"({"gmsg": {}})");
    tap("返回");
    EXPECT_TRUE(canTap("抢夺"));
    // The countdown belongs to the fight window and must stop when that is closed.
    EXPECT_FALSE(rt().timerWinGuildFight.isRunning());
}

TEST_F(MemberTest, AMemberReadsTheCardDonatesAndLeaves) {
    enterAs(kMember);
    exchange("宗府", "guild", kCard);
    for (const char* text :
         {"LV 7", "副宗主：玉笙", "副宗主：暂未设置", "升　级：需要90贡献度", "昨日\n升级了"})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_FALSE(canTap("title.topguild"));

    // The button toggles the amounts: the first tap opens them, the second closes them and the
    // third opens them again.
    tap("捐献");
    tap("捐献");
    EXPECT_FALSE(shows("50"));
    tap("捐献");
    tap("50");
    EXPECT_EQ(colourOf("50金币"), 0xFFF600u);
    // Without cgb in the reply the form stays, so the same donation can be sent again.
    exchange("确认", "action&key=j8&a=50", R"({"key": "j8"})");
    exchange("确认", "action&key=j8&a=50", R"({"key": "j8", "cgb": {"g": 50}})");
    EXPECT_TRUE(shows("贡献度：50"));
    EXPECT_FALSE(shows("bg.guilddonatebg"));

    tap("退出");
    exchange("确认", "action&key=j7", R"({"key": "j7"})");
    exchange("确认", "action&key=j7", R"({"key": "j7", "ctm": {"gl": 0}})");
    EXPECT_TRUE(canTap("加入"));
}

TEST_F(MemberTest, TheMasterRenamesAndDisbands) {
    enterAs(kMaster);
    exchange("宗府", "guild", kCard);
    tap("title.topguildrename");
    expectComplaint("确认", "新宗府名不能为空！");
    fillIn({"a&b", "p=1"});
    exchange("确认", "action&key=j15&b=a%26b&p=p%3D1", R"({"key": "j15", "cgb": {"n": "a&b"}})");
    EXPECT_TRUE(shows("a&b"));

    tap("解散");
    fillIn({"p=1", "nobody"});
    expectComplaint("确认", "不合法的邮箱！");
    // The check on the address is loose enough for a space and a #, which must then go out
    // encoded.
    type(1, "a@b.c #");
    exchange("确认", "action&key=j17&q=a%40b.c%20%23&p=p%3D1", R"({"key": "j17", "ctm": {"gl": 0}})");
    EXPECT_TRUE(canTap("创建"));
}

TEST_F(MemberTest, AForcedDialogStaysUntilTheServerStopsAsking) {
    enterAs(kMaster);
    // p says what is still asked for: 3 the password twice and a mail address, 1 the password
    // twice, 0 nothing. The dialog changes with the replies in that order.
    exchange("宗府", "guild", R"({"cgb": {"p": "3"}})");
    // The guild window's own shows beneath the dialog.
    EXPECT_FALSE(canTap("返回", -1));
    fillIn({"one", "two", "a@b.c"});
    expectComplaint("确认", "两次输入密码不同！");
    type(1, "one");
    exchange("确认", "action&key=j14&p=one&q=a%40b.c", R"({"key": "j14", "cgb": {"p": 1}})");
    fillIn({"two", "two"});
    exchange("确认", "action&key=j12&p=two", R"({"key": "j12", "cgb": {"p": "0"}})");
    EXPECT_TRUE(canTap("捐献"));
}

TEST_F(MemberTest, ThePlayerCanLogOutFromUnderAForcedDialog) {
    enterAs(kViceMaster);
    exchange("属员", "gusers", R"({"gusers": {"p": 2}})");
    EXPECT_TRUE(showsText("请设置管理密码"));
    pressBack();
    tap("设置");
    tap("返回登录");
    EXPECT_TRUE(canTap("login.btnlogin"));
    // Both the dialog and the list beneath it must be gone.
    EXPECT_FALSE(rt().guild_Alert_Ctrl || rt().guild_List_Ctrl);
}

TEST_F(MemberTest, EachActionGoesToTheSelectedMemberBehindThePassword) {
    struct Case {
        std::string member, button, question, key, id;
    };
    enterAs(kMaster);
    exchange("属员", "gusers", kRoster);
    EXPECT_EQ(count("btn.checkbox"), 3);
    // This member has no id, so the tap selects nobody and the first complaint in the loop is
    // still due.
    tap("无名");
    for (const Case& c : {Case{"疏影", "请离", "将疏影请离宗府吗", "j6", "9"},
                          Case{"玉笙", "转让", "转让给玉笙吗", "j13", "8"},
                          Case{"疏影", "提升", "将疏影提升为副宗主吗", "j9", "9"},
                          Case{"玉笙", "降级", "将玉笙降级为属员吗", "j10", "8"}}) {
        SCOPED_TRACE(c.key);
        // An accepted action redraws the roster without a selection, so the complaint comes again
        // in every round.
        expectComplaint("请离", "请先选择一个属员！");
        tap(c.member);
        EXPECT_EQ(count("btn.checkround"), 1);
        tap(c.button);
        EXPECT_TRUE(showsText(c.question));
        expectComplaint("确认", "管理密码不能为空！");
        type(0, "密&");
        // The roster with the action's key added is what an acceptance looks like.
        Value accepted = *Value::parse(kRoster);
        accepted.set("key", c.key);
        exchange("确认", "action&key=" + c.key + "&fid=" + c.id + "&p=%E5%AF%86%26", accepted.json());
    }
}

TEST_F(MemberTest, TheMarkedMemberStaysSelectedAfterAWrongPassword) {
    enterAs(kMaster);
    exchange("属员", "gusers", kRoster);
    tap("疏影");
    tap("提升");
    type(0, "wrong");
    EXPECT_EQ(shownIn(0), maskOf("wrong"));
    // The key alone means that the password was refused; the dialog stays open for another try.
    exchange("确认", "action&key=j9&fid=9&p=wrong", R"({"key": "j9"})");
    type(0, "again");
    exchange("确认", "action&key=j9&fid=9&p=again", R"({"key": "j9"})");
    tap("返回", -1);
    // The dialog was closed without success, yet the mark is kept, so another action needs no new
    // choice.
    tap("请离");
    EXPECT_TRUE(showsText("将疏影请离"));
}

TEST_F(MemberTest, OfficersReviewApplications) {
    enterAs(kViceMaster);
    exchange("属员", "gusers", kRoster);
    // The badge follows from f 1 in the roster and must be gone once the applications are dealt
    // with.
    EXPECT_TRUE(shows("icon.iconnew"));
    exchange("审核", "guserst", R"({"guserst": {"ts": [{"u": 21}]}})");
    // No list comes back, so applicant 21 stays and can still be accepted.
    exchange("icon.iconerror", "action&key=j5&fid=21", R"({"key": "j5"})");
    // The reply updates two windows at once: the applications now hold an entry without an id,
    // which cannot be accepted, and the roster beneath gains a member that shows after the return.
    exchange("icon.iconright", "action&key=j4&fid=21",
             R"({"key": "j4", "guserst": {"ts": [{"n": "无名"}]}, "gusers": {"ts": [{"n": "新人"}]}})");
    expectComplaint("icon.iconright", "申请人信息错误！");
    exchange("全部拒绝", "action&key=j19", R"({"key": "j19", "guserst": {}})");
    EXPECT_FALSE(shows("无名"));
    tap("返回");
    EXPECT_TRUE(shows("新人"));
    EXPECT_FALSE(shows("icon.iconnew"));
}

TEST_F(MemberTest, TheBoardTellsOwnLinesApartAndKeepsARefusedPost) {
    enterAs(kMember);
    tap("议事");
    // The input field appears only with the board's messages.
    EXPECT_THAT(fields(), IsEmpty());
    reply(R"({"gmsg": {"ts": [{"i": "7", "n": "[本人]早"}, {"i": 8, "n": "[玉笙]安"}]}})");
    // Discards the request that opened the board, so that the exchange below compares its own
    // alone.
    sent();
    EXPECT_EQ(colourOf("本人"), 0xFFF600u);
    EXPECT_EQ(colourOf("早"), 0xE6FF74u);
    EXPECT_EQ(colourOf("玉笙"), 0xFF4800u);

    type(0, "100%&#");
    const char* request = "action&key=j16&a=100000&b=100%25%26%23";
    // Sending the identical text twice without typing again proves that the refusal kept it. The
    // acceptance then empties the field, hence the complaint at the end.
    exchange("btn.guildsay", request, R"({"key": "j16"})");
    exchange("btn.guildsay", request, R"({"key": "j16", "gmsg": {}})");
    EXPECT_EQ(fields().size(), 1u);
    expectComplaint("btn.guildsay", "留言不能为空！");
}

}  // namespace
