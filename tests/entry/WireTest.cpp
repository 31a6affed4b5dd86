/*
 * Drives the whole client against a network that the tests answer themselves and a clock they move
 * by hand. They check both ends of the wire: the URLs that go out, and what a reply does to state,
 * overlay, toast and log. Most tests sign in, start a request through FuncSetData or FuncTalkData,
 * and then answer it. Those that read log.problems clear it after signing in, so that only their
 * own lines count. The mask test at the end needs no client.
 */
#include "core/data/Pipeline.h"
#include "core/net/Request.h"
#include "core/net/SecretMask.h"
#include "support/Client.h"
#include "toolkit/Dialogs.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class WireTest : public ClientTest {
protected:
    /// Sends a request that has no setter, and answers it.
    void exchange(const std::string& json) {
        FuncSetData::sendAction(rt(), Query::key("g5"), 0);
        reply(json);
    }
};

TEST_F(WireTest, EveryScriptGetsItsKeysInOrder) {
    launch(R"({"accountServer": "https://account.test"})");
    tap("login.btnfreelogin");
    answerAccountRequest();
    waitFor("login.btngamestart");
    // Brings the clock to exactly 100123 ms, so that the reply comes at 100373 after the 250 ms
    // below. The later URLs carry the last five digits of that as t=00373, and the time from tap
    // to reply as mt=250.
    wait(100123 - clock.elapsed);
    tap("login.btngamestart");
    wait(250);
    reply(R"({"sguid": 7, "sgusk": "k&ey"})");
    // ElementsAre also fails on a missing, extra or reordered request. The ampersand in k&ey has
    // to travel as %26, or it would end the usk value early.
    EXPECT_THAT(
        network.urls,
        ElementsAre(
            MatchesRegex(
                R"(https://account\.test/bvqtn/bv_member/member\.php\?from=android&channelid=1001&deviceid=[0-9a-f]{40}&v=1\.1\.3&s=201407040000&idfa=&t=02[0-9]{3}&type=autoreg)"),
            "http://zone1.test/"
            "login.php?cookies=1&gameplat=bv&channelid=1001&bvsid=1001&bvuid=70&bvusk=account-key&idfa=",
            "http://zone1.test/ac.php?cookies=1&t=00373&mt=250&ac=home&pid=bv&cid=1001&uid=7&usk=k%26ey",
            "http://zone1.test/an.php?cookies=1&t=00373&ac=scroll&e=1"));
}

TEST_F(WireTest, PlatformsDifferInTheirDeviceIds) {
    launch(R"({"gamePlat": "60", "accountServer60": "http://sixty.test"})");
    tap("login.btnfreelogin");
    EXPECT_THAT(network.urls.back(),
                MatchesRegex(R"(http://sixty\.test/bvqtn/60_member/.*&deviceid=&v=1\.1\.3&s=[0-9]+&t=.*)"));
    launch(R"({"gamePlat": "ios"})");
    tap("login.btnfreelogin");
    EXPECT_THAT(network.urls.back(), MatchesRegex(".*&idfa=[0-9a-f]{40}&t=.*"));
}

TEST_F(WireTest, NothingGoesToAZoneBeforeOneIsChosen) {
    launch();
    rt().getHome();
    EXPECT_EQ(toast(), "服务器地址错误，请重新登陆！");
    EXPECT_TRUE(network.urls.empty());
    EXPECT_TRUE(canTap("login.btnlogin"));
}

TEST_F(WireTest, TheOverlayBlocksAtOnceShowsLateAndDoesNotCancel) {
    signIn();
    FuncSetData::getData(rt(), {.action = "first"});
    wait(399);
    EXPECT_FALSE(canTap("menu.menubtn3") || shows("loading.loadclose"));
    // The second request takes the place of the first, whose answer then finds nothing waiting.
    FuncSetData::getData(rt(), {.action = "second"});
    EXPECT_FALSE(network.answer("ac=first", replyOf(R"({"stat": "旧"})")));
    wait(400);
    tap("loading.loadclose");
    EXPECT_TRUE(canTap("menu.menubtn3"));
    reply(R"({"stat": "新"})");
    EXPECT_EQ(toast(), "新");
}

TEST_F(WireTest, AnEmptyReplyLiftsTheOverlayAndAnUnreadableOneLeavesIt) {
    signIn();
    // The flag tells whether the overlay is gone afterwards. A missing v counts as an empty reply,
    // while v=7 is valid JSON but neither object nor list, and fails. The lifting cases have to
    // come first: one between the failures would end their row and make the log speak again.
    const std::pair<HttpResponse, bool> cases[] = {
        {{"v=%7B%7D&stat=x"}, true},
        {{"v=[]"}, true},
        {{"other=1"}, true},
        {{""}, false},
        {{"<html>"}, false},
        {{"v=%7B%22cub%22%3A%7B"}, false},
        {{"v=" + std::string(100000, '[')}, false},
        {{"v=7"}, false},
        // The parser would stop at the NUL and take the object before it.
        {{"v=%7B%22stat%22%3A%22x%22%7D%00%5B"}, false},
        {{"", "connection reset"}, false},
    };
    log.problems.clear();
    for (const auto& [response, isLifted] : cases) {
        FuncSetData::getData(rt(), {.action = "home"});
        network.answer("ac=home", response);
        EXPECT_EQ(!rt().load_Ctrl, isLifted) << response.body.substr(0, 20);
        EXPECT_EQ(toast(), "");
    }
    EXPECT_TRUE(shows("沈棠"));
    // The failures come in a row, and the log hears of the first.
    EXPECT_THAT(log.problems, ElementsAre("the main channel fails: request \"home\" failed: 请求超时。"));
}

TEST_F(WireTest, AVerboseReplyLineSaysWhenItGoesOn) {
    signIn();
    const std::string opening = R"({"note":")", closing = R"("})";
    for (const std::size_t length : {Log::kMaxLineBytes, Log::kMaxLineBytes + 1}) {
        // The opening takes 9 bytes and the closing 2, so length - 11 fillers give a text of
        // exactly the wanted length. At the limit it is logged whole; one byte more is cut off and
        // replaced by the ellipsis.
        const std::string json =
            opening + std::string(length - opening.size() - closing.size(), 'x') + closing;
        exchange(json);
        const std::string kept = json.substr(0, Log::kMaxLineBytes);
        EXPECT_EQ(log.containing(opening).back(), json.size() > kept.size() ? kept + "…" : json) << length;
    }
}

TEST_F(WireTest, TheLogHearsWhenAChannelStartsFailingAndWhenItRecovers) {
    signIn();
    log.problems.clear();
    const std::string noData = "请求超时。";
    const auto before = std::ranges::count(log.lines, noData);
    for (int poll = 0; poll < 5; ++poll) {
        FuncTalkData::getData(rt(), {.action = "scroll&e=1"});
        // Polls 0, 2 and 4 get an empty body, 1 and 3 a broken connection. So the timeout text is
        // logged three times, while all five failures make one entry in log.problems.
        network.answer("/an.php?", poll % 2 ? HttpResponse{"", "connection reset"} : HttpResponse{""});
    }
    EXPECT_EQ(std::ranges::count(log.lines, noData) - before, 3);
    FuncTalkData::getData(rt(), {.action = "scroll&e=1"});
    replyToPoll("{}");
    EXPECT_THAT(log.problems,
                ElementsAre(HasSubstr("the talk channel fails"), "the talk channel works again"));
}

TEST_F(WireTest, CommonKeysKeepWhatTheyDoNotName) {
    signIn();
    exchange(R"({"step": "2", "ctm": {"tp": "4"}})");
    // Zero, "0" and an empty text count as not named, so the earlier values stay.
    exchange(R"({"step": 0, "ctm": {"tp": "0"}, "cub": ""})");
    EXPECT_EQ(rt().oStep, 2);
    EXPECT_EQ(rt().currentAttackRoundMaxId, 4);
    EXPECT_TRUE(rt().oCub);
    exchange(R"({"step": 45})");
    EXPECT_FALSE(rt().isInTutorial());

    rt().oCard = rt().oBag = Value::list({1, 2, 3});
    rt().oCompose = 1;
    // Positions count from 1: bag2 blanks the second entry, and card3 the third, which stays as
    // null instead of shortening the list. Both lists start from one value, so the results also
    // show that blanking an entry of one leaves the other alone.
    exchange(R"({"empty": ["bag2", "card3", "unknown", 7]})");
    EXPECT_EQ(rt().oBag.json() + rt().oCard.json(), "[1,null,3][1,2,null]");
    EXPECT_FALSE(rt().oCompose);
}

TEST_F(WireTest, AReplysListKeepsAsManyEntriesAsAListShowsRows) {
    signIn();
    // Counting from 0 to 10000 makes 10001 entries. Each equals its index, so the check of entry
    // 9999 shows that the cut falls at the end.
    std::string entries = "0";
    for (int entry = 1; entry <= 10'000; ++entry)
        entries += "," + std::to_string(entry);
    log.problems.clear();
    exchange(R"({"cfg": {"cs": [)" + entries + "]}}");
    const Value kept = rt().oCfg["cs"];
    EXPECT_EQ(kept.size(), 10'000);
    EXPECT_EQ(kept[9'999], 9'999);
    EXPECT_THAT(log.problems, ElementsAre("a list of 10001 entries keeps its first 10000"));
}

TEST_F(WireTest, TheFreeMealCountdownFollowsTheServersDay) {
    signIn();
    // Each row holds the second of the server's day, whether the meal is unclaimed, and the
    // expected countdown. Meals start at 43200 and 64800: with the first claimed at 45000, 64800 -
    // 45000 = 19800 seconds remain. After the second, the count runs past midnight: 86400 - 68400
    // + 43200 = 61200. The first meal is already over at 46800, but the second can still be
    // claimed at 68400.
    const std::array<int, 3> cases[] = {
        {43199, 1, 1},     {45000, 1, 0}, {45000, 0, 19800}, {46800, 1, 18000}, {64799, 1, 1},
        {64800, 0, 64800}, {64800, 1, 0}, {68400, 1, 0},     {68400, 0, 61200}, {68401, 1, 61199}};
    for (const auto& [time, unclaimed, seconds] : cases) {
        exchange(R"({"cub": {"f": )" + std::to_string(unclaimed) + R"(}, "cph": {"t": )" +
                 std::to_string(time) + "}}");
        EXPECT_EQ(rt().getHealthTime, seconds) << time;
    }
}

TEST_F(WireTest, AReplyRedrawsTheInfoBarAndTheMenuOnceForAllItsKeys) {
    signIn();
    // What the redrawn parts replace lives on until the end of the loop's turn.
    const auto objectsMadeBy = [&](const std::string& json) {
        const int before = DisplayObject::liveCount();
        FuncSetData::returnData(rt(), {.action = "action"}, *Value::parse(json));
        const int made = DisplayObject::liveCount() - before;
        settle();
        return made;
    };
    const std::string player = R"("cub": {"l": "31"})", pending = R"("cph": {"t2": 1, "t3": 1})";
    // This run only puts the values in place, so that both compared runs start from the same
    // state. A separate redraw for the cph keys would make the left count larger.
    objectsMadeBy("{" + player + ", " + pending + "}");
    EXPECT_EQ(objectsMadeBy("{" + player + ", " + pending + "}"), objectsMadeBy("{" + player + "}"));
}

TEST_F(WireTest, AKickLeavesOnlyTheLoginScreen) {
    signIn();
    tap("menu.menubtn4");
    rt().oTgift = rt().oFriendp = 1;
    rt().updateWinDrop();
    rt().updateWinNewLandAward();
    rt().updateWinPayszf();
    rt().updateWinTgift();
    rt().updateWinFriendp({});
    rt().updateGuildOrder();
    rt().updateGuildPassword();
    rt().updateGuildWinfo({});
    rt().updateGuildWlist({});
    rt().updateGameStory();
    FuncConfirm::addConfirmMC(rt(), "提示", "确认吗？", [] {});

    FuncSetData::getData(rt(), {.action = "home"});
    reply(R"({"er": 1, "stat": "帐号已在别处登录"})");
    EXPECT_EQ(rt().children().size(), 1u);
    EXPECT_TRUE(canTap("login.btnlogin"));
    EXPECT_EQ(audio.track(), "");
    EXPECT_EQ(rt().currentSceneId, SceneId::Team);
    EXPECT_TRUE(rt().oTgift && rt().oTaskdes && !rt().oFriendp && !rt().oCub);
    outwaitToast();
    wait(100);
    EXPECT_EQ(Runtime::current().idleTime(), std::nullopt);
}

TEST(SecretMaskTest, SecretsNeverReachTheLog) {
    // Whether a parameter is secret can depend on the key beside it: b stays readable with j1, but
    // is masked with p17 and g5.
    const std::pair<const char*, const char*> cases[] = {
        {"m.php?t=1&username=a&password=s", "m.php?t=1&username=a&password=***"},
        {"m.php?t=1&wdjsession=s&tkey=s&wdjuid=7", "m.php?t=1&wdjsession=***&tkey=***&wdjuid=7"},
        {"ac.php?t=1&usk=s&key=j1&b=name&p=s&q=s", "ac.php?t=1&usk=***&key=j1&b=name&p=***&q=***"},
        {"ac.php?t=1&key=p17&a=1&b=s&d=s", "ac.php?t=1&key=p17&a=1&b=***&d=***"},
        {"ac.php?t=1&key=g5&b=s", "ac.php?t=1&key=g5&b=***"},
    };
    for (const auto& [url, masked] : cases) {
        EXPECT_EQ(SecretMask::url(url), masked);
    }
    EXPECT_EQ(SecretMask::reply(*Value::parse(R"({"bvpwd": "s", "pttoken": 5, "bvuid": 7})")).json(),
              R"({"bvpwd":"***","pttoken":"***","bvuid":7})");
}

}  // namespace
