/*
 * Answers the plunder requests: the treasury screen, the search for a player, robbing and
 * collecting the balance. Treasury, loot and balance are worked out from a player's level whenever
 * they are needed, and a robbery leaves the victim unchanged. What the player did today is kept in
 * the daily record, which sets the limits. The actions end by sending the whole screen again, so
 * they must update that record first.
 */
#include "standin/answers/Areas.h"
#include "standin/answers/Fight.h"

namespace standin {
namespace {

constexpr int kRobberiesPerDay = 10;
constexpr int kRobbersPerDay = 6;

// At level 50 the treasury is 300, the loot 15 and the balance 150.
Amount treasuryOf(const Player& player) {
    return 100 + 4 * player.level;
}

Amount lootFrom(const Player& player) {
    return treasuryOf(player) / 20;
}

// Half of the full treasury, without deducting the robbers' share; zero once collected today.
Amount balanceOf(const Player& player) {
    return player.today.treasuryCollected ? 0 : treasuryOf(player) / 2;
}

// The gold is the caller's choice: a robber's row shows the loot taken, a found player's row the
// whole treasury.
Wire row(const Player& player, Amount gold) {
    return {{"n", player.name}, {"l", player.level}, {"p", player.power()}, {"g", gold}, {"u", player.id}};
}

// Nobody robs in fact; the rivals next below on the ladder are named as today's robbers.
Wire::List robbersOf(const Call& call) {
    const std::vector<int>& ladder = call.state.ladder;
    Wire::List robbers;
    // Starts at the player's place and wraps from the bottom of the ladder to the top. The bound
    // on steps visits an entry at most once, so a ladder with few rivals gives fewer than six
    // robbers.
    for (std::size_t step = 0; step < ladder.size() && robbers.size() < kRobbersPerDay; ++step) {
        const int id = ladder[(call.state.placeOf(call.player) + step) % ladder.size()];
        if (call.state.isRival(id)) robbers.push_back(row(call.state.player(id), lootFrom(call.player)));
    }
    return robbers;
}

void showTreasury(Call& call, const Wire::List& found) {
    const Player& player = call.player;
    const Wire::List robbers = robbersOf(call);
    // Six robbers take at most 6/20 of the treasury, so the amount left stays positive: at level
    // 50, 300 - 6 * 15 = 210.
    const Amount lost = std::ssize(robbers) * lootFrom(player);
    call.reply.set("rob", {{"m", outOf(robbers.size(), kRobberiesPerDay)},
                           {"g", treasuryOf(player) - lost},
                           {"t", balanceOf(player)},
                           {"f", commas(robbers.size(), lost)},
                           {"r", commas(player.today.count(Deed::Plunder), player.today.plunderedGold)},
                           {"ts", robbers},
                           {"us", found}});
}

void treasury(Call& call) {
    showTreasury(call, {});
}

void search(Call& call) {
    const Player* found = call.state.playerNamed(call.request.typed("b", "小主名称", kLongestPlayerName));
    require(found, "没有找到这位小主。");
    showTreasury(call, {row(*found, treasuryOf(*found))});
}

void rob(Call& call, const Player& victim) {
    // Checked before the duel, so a player without attempts left starts no fight.
    require(call.player.today.count(Deed::Plunder) < kRobberiesPerDay, "今天的打劫次数已用完。");
    const Outcome outcome = duel(call, victim);
    // A lost duel brings no loot but is still reported as a robbery. A win over a level 50 player
    // brings 15 gold and 1500 silver.
    const Amount loot = outcome.won ? lootFrom(victim) : 0;
    call.player.today.plunderedGold += loot;
    call.did(Deed::Plunder);
    settle(call, outcome.starsIfWon(), {.gold = loot, .silver = 100 * loot});
    treasury(call);
}

void robChosen(Call& call) {
    rob(call, call.state.player(call.request.number("fid")));
}

void robAnybody(Call& call) {
    rob(call, rivalFor(call));
}

void collect(Call& call) {
    require(balanceOf(call.player) > 0, "没有可以收取的结余。");
    // The award must come before the flag, because balanceOf returns 0 as soon as the flag is set.
    call.award({.gold = balanceOf(call.player)});
    call.player.today.treasuryCollected = true;
    treasury(call);
}

}  // namespace

Routes plunderRoutes() {
    return {{"rob", treasury}, {"c1", search}, {"c2", robChosen}, {"c3", robAnybody}, {"c4", collect}};
}

}  // namespace standin
