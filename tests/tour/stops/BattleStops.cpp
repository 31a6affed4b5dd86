#include "core/net/Request.h"
#include "tour/Tour.h"

namespace {

void openHub(Client& client) {
    client.tap("menu.menubtn1");
}

void openMode(Client& client, const char* mode) {
    openHub(client);
    client.tap(mode);
}

void openMap(Client& client) {
    openMode(client, "副本");
}

/// The fifth act is won with all its stars.
void openGuardedGate(Client& client) {
    openMap(client);
    client.tap("第 5 幕");
    client.tap("bg.attackbgname", -1);
}

void fightGuard(Client& client) {
    openGuardedGate(client);
    client.tap("挑战本回");
}

/// Plays on until `frames` frames after `target` has shown.
void watch(Client& client, const char* target, int frames) {
    // A fight waits at each speech, so those on the way are tapped away. The extra frames count
    // from the first sight of `target`, which keeps the moment of the picture independent of how
    // long the fight took to get there.
    client.waitUntil([&] {
        if (client.shows("bg.speakbg")) client.tap("bg.speakbg");
        return client.shows(target);
    });
    client.waitFrames(frames);
}

void skipToResult(Client& client) {
    // With 0 extra frames the button is tapped as soon as it shows; the 48 frames afterwards give
    // the result time to come in.
    watch(client, "btn.btnbreak", 0);
    client.tap("btn.btnbreak");
    client.waitFrames(48);
}

/// Sends an action whose reply the tour gives itself, for what the demo account cannot come by.
void answerWith(Client& client, const char* key, const char* reply) {
    // Answers every request with this reply, whatever its address, until `TourStop::walk` puts the
    // old server back. The lambda keeps the pointer and not the text, so `reply` has to outlive
    // the visit, as a string literal does.
    client.network.server = [reply](const std::string&) { return Client::replyOf(reply); };
    FuncSetData::sendAction(client.rt(), Query::key(key), 1);
    client.wait(2000);
}

// Exists for its constructor, which adds the rows to `Tour::stops()` before `main` runs. Area and
// row name together become the test's name, such as "battle_Win_Fight_Ctrl_duel", so they have to
// be unique and hold just letters, digits and underscores.
const Tour kBattle{
    "battle",
    {
        {"Scene_Attack_Ctrl", openHub},
        {"Win_Attack_Ctrl", openMap},
        {"Win_Attack_Ctrl_difficulties",
         [](Client& client) {
             openMap(client);
             client.tap("第 5 幕");
             client.tap("难度一");
         }},
        {"Win_Explain_Ctrl", openGuardedGate},
        {"Win_Explain_Ctrl_plain",
         [](Client& client) {
             openMap(client);
             client.tap("第 1 回");
         }},
        {"Win_Fight_Ctrl_intro",
         [](Client& client) {
             fightGuard(client);
             client.waitFrames(16);
         }},
        {"Win_Fight_Ctrl_speech",
         [](Client& client) {
             fightGuard(client);
             // Not `watch`, which would tap away the very speech that this row shows.
             client.waitFor("bg.speakbg");
         }},
        {"Win_Fight_Ctrl_skill",
         [](Client& client) {
             fightGuard(client);
             // Two waits in turn: 34 frames after the first target has shown, the search for the
             // second begins, and the picture comes 10 frames after that one.
             watch(client, "action.bandL", 34);
             watch(client, "action.skillreleaseLMC", 10);
         }},
        {"Win_Fight_Ctrl",
         [](Client& client) {
             fightGuard(client);
             watch(client, "action.flysilverMC", 7);
         }},
        {"Win_Fight_Ctrl_duel",
         [](Client& client) {
             openMode(client, "擂台");
             client.tap("开始打擂");
             watch(client, "action.skillreleaseRMC", 46);
         }},
        {"Win_Result_Ctrl",
         [](Client& client) {
             fightGuard(client);
             skipToResult(client);
         }},
        {"Win_Result_Ctrl_sweep",
         [](Client& client) {
             openGuardedGate(client);
             client.tap("扫荡五次");
             // There is no fight to skip, so the row just waits as long as `skipToResult` does
             // after its tap.
             client.waitFrames(48);
         }},
        {"Win_Result_Ctrl_defeat",
         [](Client& client) {
             answerWith(client, "b5", R"({"key": "b5", "point": {"n": "0", "s": "500"}})");
         }},
        {"Win_Award_Ctrl",
         [](Client& client) {
             FuncSetData::sendAction(client.rt(), Query::key("g5").add("b", "TANGYING"), 1);
             client.settle();
             client.outwaitToast();
             client.wait(200);
         }},
        {"Win_Award_Ctrl_levelUp",
         [](Client& client) {
             // The same `g5` action as in the row above, but with a scripted reply, which carries
             // `uplvl`.
             answerWith(
                 client, "g5",
                 R"({"step": "10", "uplvl": "5", "cub": {"l": "5", "p": "9/60"}, "pgain": {"e": "66"}})");
         }},
        {"Win_Health_Ctrl", [](Client& client) { client.tap("bg.infohealth"); }},
        {"Win_Boss_Ctrl", [](Client& client) { openMode(client, "除妖"); }},
        {"Win_Challenge_Ctrl", [](Client& client) { openMode(client, "擂台"); }},
        {"Win_Challenge_Ctrl_streak",
         [](Client& client) {
             openMode(client, "擂台");
             client.tap("icon.icondetailed");
         }},
        {"Win_Ranking_Ctrl", [](Client& client) { openMode(client, "功名"); }},
        {"Win_Rob_Ctrl", [](Client& client) { openMode(client, "抢夺"); }},
        {"Win_Rob_Ctrl_search",
         [](Client& client) {
             openMode(client, "抢夺");
             client.tap("外出打劫");
             client.type(0, client.rt().oRob["ts"][0]["n"].text());
             client.tap("btn.rob04");
         }},
        {"Win_Drop_Ctrl",
         [](Client& client) {
             // Three modes open this window, each through a button of its own, hence the three
             // rows.
             openMode(client, "除妖");
             client.tap("掉落");
         }},
        {"Win_Drop_Ctrl_arena",
         [](Client& client) {
             openMode(client, "擂台");
             client.tap("icon.icondrop");
         }},
        {"Win_Drop_Ctrl_ladder",
         [](Client& client) {
             openMode(client, "功名");
             client.tap("查看奖励");
         }},
    }};

}  // namespace
