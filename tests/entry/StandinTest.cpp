#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "standin/World.h"

namespace {

using nlohmann::json;

const std::string kDemo = "type=login&username=demo&password=demo123";

// Speaks the wire protocol to a world, without the client.
class Standin : public testing::Test {
protected:
    // Removing a file that was never written is no error, so tests that keep no state need no
    // special case.
    ~Standin() override { std::filesystem::remove(stateFile); }

    void restart(const std::string& file) {
        // Replaces the running world by one built from the file, as a restart of the server would.
        world.emplace(standin::Options{file, 1, [this] { return now; }});
    }

    json get(const std::string& path) {
        const std::string body = world->answer("http://host:1/" + path).body;
        std::string decoded;
        // The JSON follows the first equals sign in percent escapes. For %7B the two digits give
        // 123, an opening brace, and the index then skips both. Without an equals sign, find()
        // gives npos, which wraps to 0 here, and the whole body is decoded.
        for (std::size_t at = body.find('=') + 1; at < body.size(); ++at) {
            const bool escaped = body[at] == '%';
            decoded += escaped ? static_cast<char>(std::stoi(body.substr(at + 1, 2), nullptr, 16)) : body[at];
            at += escaped ? 2 : 0;
        }
        return json::parse(decoded);
    }

    json signIn(const std::string& query) { return get("bvqtn/bv_member/member.php?" + query); }

    // Returns the account reply, not the zone's, since callers need the issued password or the
    // zone list. Each call overwrites session, so save it first to keep an older one.
    json enter(const std::string& query) {
        const json account = signIn(query);
        const json zone =
            get("s1/login.php?bvsid=1&bvuid=" + text(account["bvuid"]) + "&bvusk=" + text(account["bvusk"]));
        session = "uid=" + text(zone["sguid"]) + "&usk=" + text(zone["sgusk"]);
        return account;
    }

    json ask(const std::string& action) { return get("s1/ac.php?" + session + "&ac=" + action); }
    json act(const std::string& key) { return ask("action&key=" + key); }
    // Throws on anything but a string, so it also checks that ids and keys are sent as text.
    static std::string text(const json& value) { return value.get<std::string>(); }

    std::int64_t now = 1'700'000'000;
    std::optional<standin::World> world{standin::Options{.now = [this] { return now; }}};
    std::string session;
    // The random number keeps test runs side by side from sharing a file.
    std::string stateFile =
        testing::TempDir() + "standin-" + std::to_string(std::random_device{}()) + ".json";
};

TEST_F(Standin, ChecksPasswordsAndEndsTheOlderSession) {
    EXPECT_EQ(signIn("type=login&username=demo&password=demo124"), json({{"stat", "帐号或密码错误！"}}));
    EXPECT_EQ(signIn("type=register&username=demo&password=secret1"), json({{"stat", "该帐号已被注册！"}}));
    EXPECT_EQ(enter(kDemo)["version"]["ts"][0]["w"], "http://host:1/s1/");
    EXPECT_EQ(ask("home")["cub"]["l"], "45");

    // The second sign-in ends the first session. The new keys are tried before the old ones, to
    // show that only the old are refused.
    const std::string older = session;
    enter(kDemo);
    EXPECT_FALSE(ask("home").contains("er"));
    session = older;
    EXPECT_EQ(ask("home")["er"], "1");
}

TEST_F(Standin, KeepsItsStateWithoutSecretsAndSurvivesDamage) {
    restart(stateFile);
    const std::string guestPassword = enter("type=autoreg")["bvpwd"];
    // The escaped %26 belongs to the password, which is therefore plum&snow and is searched for in
    // that form.
    EXPECT_EQ(act("m3&b=mei&p=plum%26snow&q=12345")["rs"], "1");
    std::ostringstream saved;
    saved << std::ifstream(stateFile).rdbuf();
    // The last entry is the session key alone, cut out after the final equals sign.
    for (const std::string& secret : std::vector<std::string>{guestPassword, "plum&snow", "demo123", "123456",
                                                              session.substr(session.rfind('=') + 1)}) {
        EXPECT_EQ(saved.str().find(secret), std::string::npos) << secret;
    }

    const std::string bound = "type=login&username=mei&password=plum%26snow";
    restart(stateFile);
    EXPECT_EQ(signIn(bound)["bvflag"], "0");

    std::string altered = saved.str();
    // Same length and still valid JSON, only the value is out of range. If the text were not in
    // the file, replace() would throw, so the case cannot pass unnoticed.
    altered.replace(altered.find("\"difficulty\":1"), 14, "\"difficulty\":9");
    for (const std::string& damaged : {saved.str().substr(0, 500), std::string("[]"), altered}) {
        // The temporary stream is closed at the end of this statement, so the restart reads the
        // complete file.
        std::ofstream(stateFile) << damaged;
        restart(stateFile);
        // Damaged state is dropped as a whole: the bound account is gone, while the demo account
        // exists in any new world.
        EXPECT_FALSE(signIn(bound).contains("bvusk"));
        EXPECT_TRUE(signIn(kDemo).contains("bvusk"));
    }
}

TEST_F(Standin, AChangeNamesTheStaleCachesAndARefusalChangesNothing) {
    enter(kDemo);
    const json drawn = act("f4&a=2");
    EXPECT_EQ(drawn["cub"]["g"], "18720");
    // Names the lists that the client holds and must ask for again after the draw.
    EXPECT_EQ(drawn["empty"], json({"card1", "daily"}));
    // The drawn card is the newest, so it stands last in its list.
    EXPECT_EQ(ask("card&a=1")["card"]["ts"].back()["c"], drawn["pgain"]["cs"][0]["i"]);

    // The silver is taken before the fragments turn out to be too few.
    EXPECT_EQ(act("f3&a=7"), json({{"key", "f3"}, {"stat", "红宝石碎片不足！"}}));
    EXPECT_EQ(ask("home")["cub"]["s"], "2680000");
}

TEST_F(Standin, OnlyTheCheckOfAnOrderCreditsGoldAndOnlyOnce) {
    enter("type=login&ucsession=tester");
    const json created = act("p27&a=2");
    // Creating the order leaves the gold at 18800. The first check adds 300, and repeating it
    // brings no payment data.
    EXPECT_EQ(created["cub"]["g"], "18800");
    const std::string check = "p28&b=" + text(created["palipay"]["o"]);
    EXPECT_EQ(act(check)["cub"]["g"], "19100");
    EXPECT_FALSE(act(check).contains("palipay"));

    const std::string receipt =
        R"(p51&p={"productIdentifier":"purchase.card.6","transactionIdentifier":"7"})";
    EXPECT_EQ(act(receipt)["rs"], "1");
    // The same transaction is answered with 2 and adds nothing: 19100 plus a single 60 gives
    // 19160.
    EXPECT_EQ(act(receipt)["rs"], "2");
    EXPECT_EQ(ask("home")["cub"]["g"], "19160");
}

// Takes the very entries of the lists that the guide points at.
TEST_F(Standin, LeadsANewPlayerThroughEveryStageOfTheGuide) {
    // Asks for the list afresh on each call, so an index always refers to the list as it stands at
    // that stage.
    const auto card = [&](int kind, int index) {
        return text(ask("card&a=" + std::to_string(kind))["card"]["ts"][index]["i"]);
    };
    const auto feed = [&](int kind) {
        return text(ask("cardeat&a=" + std::to_string(kind))["cardeat"]["ts"][0]["i"]);
    };
    const auto reach = [&](const std::string& key, const char* stage) {
        const json reply = act(key);
        // When the reply has no step, the whole reply is compared instead, so the failure message
        // shows what came back.
        EXPECT_EQ(reply.value("step", reply.dump()), stage) << key;
    };
    enter("type=autoreg");
    const json home = ask("home");
    EXPECT_EQ(home["step"], "1");
    reach("m1&b=棠棠&c=2&a=" + text(home["cfg"]["cs"][0]["i"]), "2");
    EXPECT_NE(act("m4&a=1")["point"]["n"], "0");
    EXPECT_NE(act("m4&a=2")["point"]["n"], "0");
    reach("b1&a=1&c=10001", "3");
    reach("e1&c=2&a=" + card(1, 1), "4");
    // From here on, most preparations fall back to step 2, and the next b1 then moves on to the
    // following stage, here 5. The order matters, because each action builds on the state that the
    // earlier ones left.
    reach("e3&e=1&a=" + card(1, 1) + "&c=" + card(2, 0), "2");
    reach("b1&a=1&c=10002", "5");
    reach("f4&a=2", "6");
    reach("f1&a=2", "7");
    reach("e1&c=3&a=" + card(1, 2), "8");
    reach("e4&e=1&a=" + card(1, 2) + "&c=" + card(3, 0), "2");
    reach("b1&a=1&c=10003", "9");
    reach("f3&a=3&c=1", "2");
    reach("b1&a=1&c=10004", "10");
    reach("k6", "2");
    reach("b1&a=1&c=10005", "11");
    reach("k5", "2");
    reach("b1&a=1&c=20001", "12");
    reach("k3", "2");
    reach("b1&a=1&c=20002", "13");
    reach("l1&a=" + card(1, 0), "14");
    reach("l2&a=" + card(1, 0) + "&b=" + feed(1), "2");
    reach("b1&a=1&c=20003", "15");
    reach("l12&a=" + card(1, 0), "2");
    reach("b1&a=1&c=20004", "16");
    reach("l10&a=" + card(2, 0) + "&b=" + feed(2), "17");
    reach("b1&a=1&c=20005", "40");
}

TEST_F(Standin, AnswersHostileQueriesWithWellFormedReplies) {
    // Holds empty, zero, negative and huge numbers, the limits of a 32-bit integer, broken
    // escapes, a zero byte, a quote with a backslash, and a list where one number is expected.
    const std::vector<std::string> values{
        "",      "0",      "1",          "2",           "3",    "5", "10",     "23",     "-1",   "10001",
        "10007", "123456", "2147483647", "-2147483648", "1e99", "%", "%FF%00", "%22%5C", "15,15"};
    // A fixed seed repeats the same numbers on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const std::string& account : {kDemo, std::string("type=autoreg")}) {
        enter(account);
        for (int sent = 0; sent < 1500; ++sent) {
            std::string query =
                "abcdefghijklmnp"[random() % 15] + std::to_string(1 + random() % (sent % 2 ? 6 : 19));
            for (const char* key : {"&a=", "&b=", "&c=", "&e=", "&p=", "&fid="}) {
                query += key + values[random() % values.size()];
            }
            // 1500 steps of 200 seconds make 300000 seconds, more than three days for each
            // account, so rules that depend on time come into play too.
            now += 200;
            const json reply = act(query);
            ASSERT_TRUE(reply.contains("cub") || reply.contains("stat")) << query;
            // The general busy message is not accepted as an answer, as it would hide that a query
            // was not handled properly.
            ASSERT_NE(reply.value("stat", ""), "服务器繁忙，请稍后再试。") << query;
        }
    }
    // Covers addresses without a host or path, a path that climbs out of its folder and a picture
    // that does not exist.
    for (const char* url : {"", "?", "http://", "http://host/../catalogue.json", "http://host/missing.png"}) {
        EXPECT_EQ(world->answer(url).status, 404) << url;
    }
}

TEST_F(Standin, ServesTheActivityPictures) {
    enter(kDemo);
    const json pages = ask("board")["board"]["ts"];
    ASSERT_EQ(pages.size(), 3U);
    for (const json& page : pages) {
        // A PNG file starts with the byte 0x89 and its name. The version in the query must not
        // disturb the lookup of the picture.
        EXPECT_TRUE(world->answer(text(page["p"]) + "?v=1").body.starts_with("\x89PNG")) << page;
    }
}

}  // namespace
