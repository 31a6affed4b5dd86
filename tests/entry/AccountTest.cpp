/*
 * Walks the account screens from the login form to the home screen: login, guest login,
 * registration, binding, choice of zone and being thrown out of a session. Tests fill the fields
 * by index, tap, and compare the toast and the request with what is expected. A repeated launch()
 * starts the client over the same data folder, which shows what was remembered. The folder and the
 * log are also searched for passwords and keys in readable form.
 */
#include "platform/display/TextField.h"
#include "support/Client.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class AccountTest : public ClientTest {
protected:
    // One attempt at a form: the entries in field order, and the toast that must refuse it.
    struct Form {
        std::vector<std::string> entries;
        std::string complaint;
    };

    void fill(const std::vector<std::string>& entries) {
        // Typing replaces what a field held, so one form can be filled again and again. Fields
        // beyond the given entries keep their text.
        for (std::size_t field = 0; field < entries.size(); ++field) {
            type(static_cast<int>(field), entries[field]);
        }
    }

    // Forms are tried one after another in the same window. Listing them so that each passes the
    // check that stopped the one before it also pins down the order of the checks. A refused form
    // must send nothing.
    void expectRefused(std::initializer_list<Form> forms, std::string_view button) {
        for (const auto& [entries, complaint] : forms) {
            fill(entries);
            tap(button);
            EXPECT_EQ(toast(), complaint);
            EXPECT_EQ(sent(), "");
        }
    }

    // Adds the drawn text's own right bound to the label's position, since captions of different
    // length start at different places. Anything other than a text field gives 0.
    double rightEdgeOf(std::string_view caption) const {
        const auto* label = dynamic_cast<const TextField*>(find(caption));
        return label ? placeOf(caption).x + label->block()->bounds.right() : 0;
    }

    // Reads the real text of the first two fields, name and password. shownIn() would give the
    // mask for the password.
    std::string remembered() const { return fields().at(0)->text() + "/" + fields().at(1)->text(); }

    // The version is raw JSON and is pasted into the account reply as it stands. Returns once the
    // zone screen is up.
    void reachZones(const std::string& version) {
        launch();
        tap("login.btnfreelogin");
        answerAccountRequest(R"({"version": )" + version + "}");
        waitFor("login.loginjoinbg");
    }
};

TEST_F(AccountTest, ALoginIsCheckedSentEncodedAndRemembered) {
    launch();
    // The last password has five characters but fifteen bytes in UTF-8, so its refusal shows that
    // characters are counted.
    expectRefused({{{"", ""}, "帐号不能为空！"},
                   {{"棠", ""}, "密码不能为空！"},
                   {{"棠", "一二三四五"}, "密码不能小于6位！"}},
                  "login.btnlogin");
    fill({"棠 &=", "p#ss%word"});
    EXPECT_EQ(shownIn(1), maskOf("p#ss%word"));
    tap("login.btnlogin");
    // Each UTF-8 byte is escaped by itself, so 棠 becomes three escapes. A bare & or = would split
    // the query and a bare # would cut it off.
    EXPECT_EQ(sent(), "server&type=login&username=%E6%A3%A0%20%26%3D&password=p%23ss%25word");
    reply(R"({"stat": "密码错误"})");
    EXPECT_EQ(toast(), "密码错误");
    // What was typed stays to be corrected.
    focus(0);
    focus(1);
    EXPECT_EQ(remembered(), "棠 &=/p#ss%word");

    tap("login.btnlogin");
    // The reply names another account, yet the pair that was typed is the one kept. Only a guest
    // login takes its name and password from the reply.
    answerAccountRequest(R"({"bvuname": "other", "bvpwd": "other-password"})");
    launch();
    EXPECT_EQ(remembered(), "棠 &=/p#ss%word");
    EXPECT_THAT(dataFolder.allBytes(), Not(HasSubstr("p#ss")));
}

TEST_F(AccountTest, AGuestLoginForgetsTheOldAccountAndKeepsTheIssuedOne) {
    signIn();
    launch();
    sent();
    tap("login.btnfreelogin");
    EXPECT_EQ(sent(), "server&type=autoreg");
    // The account reply has not come yet, so the old account was already dropped when the button
    // was tapped.
    launch();
    EXPECT_EQ(remembered(), "/");

    tap("login.btnfreelogin");
    // An empty zone list stops the entry, but the issued pair is stored all the same. Otherwise
    // the new guest could not get back in.
    answerAccountRequest(R"({"bvuname": "guest9", "bvpwd": "issued99", "version": {"ts": []}})");
    EXPECT_EQ(toast(), "暂无可用的服务器！");
    EXPECT_FALSE(rt().game_Start_Ctrl);
    launch();
    EXPECT_EQ(remembered(), "guest9/issued99");
}

TEST_F(AccountTest, RegistrationChecksInOrder) {
    launch();
    tap("login.btnregister");
    expectRefused({{{"a", "12345", "", ""}, "密码不能小于6位！"},
                   {{"a", "123456", "123457", ""}, "两次输入密码不同！"},
                   {{"a", "123456", "123456", "1234"}, "QQ号码不能小于5位！"}},
                  "login.btnsubmit");
    // The name is cut at 25 characters, while the 26 digits in the last field go through whole.
    fill({std::string(26, 'a'), "123456", "123456", std::string(26, '7')});
    EXPECT_EQ(shownIn(0), std::string(25, 'a'));
    EXPECT_EQ(shownIn(1) + shownIn(2), maskOf("123456123456"));
    tap("login.btnsubmit");
    // The repeated password serves only the comparison and is not part of the request.
    EXPECT_EQ(sent(), "server&type=register&username=" + std::string(25, 'a') +
                          "&password=123456&qq=" + std::string(26, '7'));
    answerAccountRequest();
    EXPECT_FALSE(rt().server_Register_Ctrl);
    EXPECT_TRUE(shows("load.start_bg"));
}

TEST_F(AccountTest, BindingEndsTheSessionAndForgetsTheGuest) {
    signIn();
    rt().updateServerBind();
    rt().server_Bind_Ctrl.update();
    expectRefused({{{"a/b", "", "", ""}, "用户名不能包含特殊字符\\/\"！"}}, "确认");
    // A password of one character is accepted here, unlike at login and registration.
    fill({"棠", "1", "1", "10001"});
    EXPECT_EQ(shownIn(1) + shownIn(2), maskOf("11"));
    // The two captions differ in width but must end at the same edge.
    EXPECT_EQ(rightEdgeOf("qq号"), rightEdgeOf("帐　　号"));
    tap("确认");
    EXPECT_EQ(sent(), "action&key=m3&b=%E6%A3%A0&p=1&q=10001");
    // An rs of 0 leaves the form open and filled, so the same button works again. The success that
    // follows comes as text.
    reply(R"({"key": "m3", "rs": 0})");
    tap("确认");
    reply(R"({"key": "m3", "rs": "1"})");
    EXPECT_FALSE(rt().main_Scene_Ctrl);
    EXPECT_EQ(remembered(), "/");
}

TEST_F(AccountTest, ADamagedStoreGivesTheDefaultsAndKeepsItsText) {
    // The x after the closing brace makes the whole store invalid, though the login inside it
    // would be readable.
    const std::string login = R"({"login": "{\"n\": \"棠\", \"p\": \"\"}"})"
                              "x";
    // The closing brace is missing. Had the setting been used anyway, music would be off, so a
    // playing track at the end shows that the defaults took over.
    const std::string config =
        R"({"setting": "[{\"n\": \"bgmusic\", \"v\": \"0\"}]", "server": "{\"i\": \"2\"}")";
    storage.write("login.json", login);
    storage.write("config11210.json", config);
    launch();
    EXPECT_EQ(remembered(), "/");
    EXPECT_EQ(storage.read("login.json"), login);

    signIn();
    // Signing in must not write over the damaged file.
    EXPECT_EQ(storage.read("config11210.json"), config);
    EXPECT_NE(audio.track(), "");
}

TEST_F(AccountTest, AZoneChangesOnlyWhenItIsConfirmed) {
    // The preferred zone 1009 is not in the list, and the first zone is offered instead. Zone 1002
    // comes twice, once as a number and once as text, and the second must not be selectable.
    reachZones(R"({"i": 1009, "ts": [{"i": 1002, "n": "二区", "w": "http://two/", "f": "2"},
        {"i": "1002", "n": "重复", "w": "http://twin/", "f": 5}, {"i": 1003, "n": "三区", "w": "http://three/", "f": 3}]})");
    EXPECT_TRUE(shows("二区") && shows("icon.iconselectnew"));

    tap("二区");
    EXPECT_FALSE(canTap("重复"));
    // Picking a zone and leaving with the return button changes nothing, so the next start still
    // goes to 1002.
    tap("三区");
    tap("返回");
    tap("login.btngamestart");
    EXPECT_THAT(network.urls.back(), testing::ContainsRegex("^http://two/login.php.*bvsid=1002"));
    reply("{}");

    tap("login.btnselect");
    tapAt({700, 230});
    tap("确认");
    tap("login.btngamestart");
    EXPECT_THAT(network.urls.back(), testing::ContainsRegex("^http://three/login.php.*bvsid=1003"));
}

TEST_F(AccountTest, AStoppedZoneCannotBeEntered) {
    reachZones(R"({"ts": [{"i": 1001, "n": "一区", "w": "http://one/", "f": 5}]})");
    EXPECT_TRUE(shows("icon.iconselectstop"));
    EXPECT_FALSE(canTap("login.btngamestart"));
}

TEST_F(AccountTest, JourneyToHomeOutThroughAKickAndInAgain) {
    signInAsDemo(Wire::Loopback);
    EXPECT_TRUE(shows("沈清棠"));
    // Both keys are copied now because the next step overwrites one of them and the second login
    // brings new ones.
    const std::string sessionKey = rt().suser_sk.text(), accountKey = rt().user_sk.text();

    rt().suser_sk = "stale";
    // The task request carries the stale key. Its answer takes the client back to the login form,
    // with the account still filled in.
    tap("icon.icontask");
    EXPECT_FALSE(rt().main_Scene_Ctrl);
    EXPECT_EQ(remembered(), "demo/demo123");
    tap("login.btnlogin");
    startGame();
    EXPECT_TRUE(shows("沈清棠") && shows("bg.worldtipbg"));

    for (const std::string& secret : {std::string("demo123"), sessionKey, accountKey}) {
        EXPECT_THAT(log.containing(secret), IsEmpty());
        EXPECT_THAT(dataFolder.allBytes(), Not(HasSubstr(secret)));
    }
}

}  // namespace
