/*
 * Plays a new guest through the opening by tapping what the screen shows. `chooseName` and
 * `makeChoices` each make the choices before them too, so after `arrive` a test calls just the
 * furthest one it needs. `reachStep` then mixes `levelUp` and `followHand` until the guide gets to
 * the wanted step.
 */
#include "support/NewPlayer.h"

namespace {

/// A fight waits for a tap at each speech.
void watchFight(Client& client, const std::function<bool()>& isOver) {
    client.waitUntil([&] {
        if (client.canTap("bg.speakbg")) client.tap("bg.speakbg");
        return isOver();
    });
}

}  // namespace

void NewPlayer::arrive(Client& client) {
    client.launch();
    client.tap("login.btnfreelogin");
    client.startGame();
    client.outwaitToast();
}

void NewPlayer::chooseCompanion(Client& client) {
    client.tap("bg.storysex2");
    client.tap("下一步");
    client.tap("红缨女将");
}

void NewPlayer::chooseName(Client& client) {
    chooseCompanion(client);
    client.tap("下一步");
    client.type(0, "沈海棠");
}

void NewPlayer::makeChoices(Client& client) {
    chooseName(client);
    client.tap("下一步");
}

void NewPlayer::fightStoryFight(Client& client) {
    client.tapAt(kLayout.centre());
    // If the tap started no fight, this fails, and the watch below finds the fight already over.
    EXPECT_TRUE(client.rt().win_Fight_Ctrl);
    watchFight(client, [&] { return !client.rt().win_Fight_Ctrl; });
}

void NewPlayer::playStory(Client& client) {
    arrive(client);
    makeChoices(client);
    fightStoryFight(client);
    fightStoryFight(client);
    client.tapAt(kLayout.centre());
}

void NewPlayer::levelUp(Client& client) {
    if (client.rt().win_Char_Ctrl) client.tap("返回");
    // With the map already open, the two menu taps are skipped.
    if (!client.rt().win_Attack_Ctrl) {
        client.tap("menu.menubtn1");
        client.tap("副本");
    }
    client.tap("bg.attackbgname", -1);
    client.tap("挑战本回");
    watchFight(client, [&] { return client.canTap("btn.btnbreak"); });
    client.tap("btn.btnbreak");
    client.tap("前往");
}

void NewPlayer::followHand(Client& client) {
    client.tapAt(client.placeOf("action.clickhandMC"));
}

void NewPlayer::reachStep(Client& client, int step) {
    constexpr int kMoreMovesThanTheGuideHas = 100;
    const auto shows = [&] { return client.rt().newhand_Ctrl && client.rt().currentNewHandId == step; };
    // A failed EXPECT doesn't end a test, so without this check a broken run would go on for up to
    // 100 moves.
    const auto isStuck = [&] { return client.rt().load_Ctrl || testing::Test::HasFailure(); };
    for (int move = 0; move < kMoreMovesThanTheGuideHas && !shows() && !isStuck(); ++move) {
        client.rt().newhand_Ctrl ? followHand(client) : levelUp(client);
    }
    // Getting stuck and running out of moves both end the loop quietly and are reported here.
    EXPECT_TRUE(shows()) << "step " << step << " never came";
}
