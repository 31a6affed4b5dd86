/*
 * Shows the campaign map, plays a gate's fight and sweeps gates without a fight. Progress is a
 * string of star digits per difficulty, and the difficulty last chosen, kept in the player,
 * decides which string the helpers read. A request for a gate passes gateAskedFor, then pays
 * stamina, and only then are spoils drawn. A fight shares them out among the foes before it is
 * played and grants them only when it is won.
 */
#include <algorithm>

#include "standin/answers/Areas.h"
#include "standin/answers/Fight.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr int kGatesPerAct = 5;
constexpr int kGateIdsPerAct = 10000;
constexpr int kAllStars = 3;
constexpr int kStaminaPerFight = 6;
constexpr int kShortSweep = 5;
constexpr int kFirstGemFragment = 32001;
constexpr int kBlowsPerMinion = 3;
constexpr int kBlowsPerGuard = 6;
constexpr int kGuardSkill = 302001;

struct Gate {
    int difficulty;
    int act;     // from 1
    int number;  // from 1

    const Act& setting() const { return catalogue().acts.at(act - 1); }
    // Position of the gate's digit in the star string of its difficulty: act 2, gate 3 gives (2 -
    // 1) * 5 + 3 - 1 = 7.
    std::size_t index() const { return (act - 1) * kGatesPerAct + number - 1; }
    bool guarded() const { return number == kGatesPerAct; }
};

const std::string& starsWon(const Player& player) {
    return player.gateStars.at(player.difficulty - 1);
}

int starsAt(const Player& player, const Gate& gate) {
    // The string ends at the last gate won, so a gate beyond it has 0 stars.
    return gate.index() < starsWon(player).size() ? starsWon(player)[gate.index()] - '0' : 0;
}

int openDifficulties(const Player& player) {
    return 1 + stepsReached(catalogue().unlocks.difficulties, player.level);
}

void chooseDifficulty(Call& call) {
    const int difficulty = call.request.number("a");
    require(difficulty >= 1 && difficulty <= openDifficulties(call.player), "这个难度还没有解锁。");
    // The choice stays with the player, so a later request without a difficulty shows the same
    // map.
    call.player.difficulty = difficulty;
}

Card guardEquipment(const Gate& gate) {
    return {.design = gate.setting().equipment,
            .level = 1,
            .stars = gate.difficulty,
            .grade = gate.difficulty + 1,
            .growth = 12};
}

Wire actRecord(const Player& player, int act) {
    Wire::List gates;
    for (int number = 1; number <= kGatesPerAct; ++number) {
        // Act 2, gate 3 goes out as 20003, which gateAskedFor splits again by division and
        // remainder.
        gates.push_back(
            {{"i", act * kGateIdsPerAct + number}, {"s", starsAt(player, {player.difficulty, act, number})}});
    }
    const Card drop = guardEquipment({player.difficulty, act, kGatesPerAct});
    return {{"b", act},
            {"e", commas(drop.design, drop.grade, drop.stars, drop.level, nameOf(drop))},
            {"ts", gates}};
}

void showProgress(Call& call) {
    const Player& player = call.player;
    const int furthest = furthestAct(player);
    Wire::List acts;
    for (int act = 1; act <= furthest; ++act) {
        acts.push_back(actRecord(player, act));
    }
    // The pair under c is the furthest act and the gates won in it: 7 wins, the first five with
    // three stars, give act 2 and 7 - 5 = 2.
    call.reply.set("task", {{"t", openDifficulties(player)},
                            {"a", player.difficulty},
                            {"c", commas(furthest, starsWon(player).size() - (furthest - 1) * kGatesPerAct)},
                            {"p", kStaminaPerFight},
                            {"l", joined(catalogue().unlocks.difficulties)},
                            {"ps", acts}});
}

void progress(Call& call) {
    if (!call.request.text("a").empty()) chooseDifficulty(call);
    showProgress(call);
}

Gate gateAskedFor(Call& call) {
    // This must come first, since furthestAct and starsWon below read the stored difficulty.
    chooseDifficulty(call);
    const int id = call.request.number("c");
    const Gate gate{call.player.difficulty, id / kGateIdsPerAct, id % kGateIdsPerAct};
    // An index equal to the string's length is the next gate not yet won, and anything further is
    // refused. recordWin relies on this, as it appends one digit at most.
    require(gate.act >= 1 && gate.act <= furthestAct(call.player) && gate.number >= 1 &&
                gate.number <= kGatesPerAct && gate.index() <= starsWon(call.player).size(),
            "这一回还没有开启。");
    return gate;
}

void spendStamina(Call& call, int fights) {
    // A sweep with less stamina than one fight costs arrives here with 0 fights and is refused.
    require(fights > 0 && call.player.stamina >= fights * kStaminaPerFight, "体力不足！");
    call.player.stamina -= fights * kStaminaPerFight;
    call.did(Deed::Campaign, fights);
}

Bundle spoilsOf(Call& call, const Gate& gate) {
    // A difficulty weighs as much as ten acts: act 3 on difficulty 2 has rank 13, worth 40 + 30 *
    // 13 = 430 experience and 400 + 150 * 13 = 2350 silver.
    const int rank = gate.act + 10 * (gate.difficulty - 1);
    Bundle spoils{.experience = 40 + 30 * rank,
                  .silver = 400 + 150 * rank,
                  .items = {{kFirstGemFragment + gate.difficulty, 1}}};
    // While the guide runs every win is a level, and a chance card would upset the lists that it points into.
    if (call.player.lesson > 0) return spoils += {.experience = call.player.experienceToLevelUp()};
    spoils.tokens = call.dice.chance(20);
    if (call.dice.chance(60))
        spoils.cards.push_back({.design = call.dice.pick(catalogue().minions), .level = 9 + gate.difficulty});
    if (gate.guarded() && call.dice.chance(50)) spoils.items[gate.setting().guard] = 1;
    if (gate.guarded() && call.dice.chance(30)) spoils.cards.push_back(guardEquipment(gate));
    return spoils;
}

Camp defendersOf(Call& call, const Gate& gate, const Camp& own) {
    // Act 3 on difficulty 2 gives 12 - 3 + 15 = 24. The cap holds for minions; a guard stands two
    // levels higher.
    const int level = std::min(4 * gate.act - 3 + 15 * (gate.difficulty - 1), 99);
    Camp foes;
    // At most one foe more than the own camp has; gate 1 allows 2 foes, gates 2 and 3 allow 3,
    // gates 4 and 5 allow 4.
    while (foes.size() < std::min<std::size_t>(own.size() + 1, 2 + gate.number / 2)) {
        const int design = call.dice.pick(catalogue().minions);
        foes.push_back(
            foeFor(own, {.design = design, .level = level, .grade = gate.difficulty, .growth = 10 + gate.act},
                   kBlowsPerMinion));
    }
    if (gate.guarded()) {
        const Card guard{.design = gate.setting().guard,
                         .level = level + 2,
                         .grade = gate.difficulty + 2,
                         .growth = 12 + gate.act};
        // The guard takes the first minion's place, and as blows fall on the first foe standing,
        // it is met before the others.
        foes.front() = foeFor(own, guard, kBlowsPerGuard);
        foes.front().skill = kGuardSkill;
        foes.front().says = gate.setting().taunt;
    }
    return foes;
}

// Shares the spoils out among the foes, so that the counters of the playback add up to the result.
void carrySpoils(Camp& foes, const Bundle& spoils) {
    const Amount count = std::ssize(foes);
    for (Amount at = 0; at < count; ++at) {
        // Adding the position before dividing spreads the remainder: 10 among 4 foes gives 2, 2, 3
        // and 3.
        const auto share = [&](Amount total) { return (total + at) / count; };
        foes[at].drops = commas(share(spoils.silver), share(spoils.experience),
                                share(std::ssize(spoils.cards)), share(std::ssize(spoils.items)));
    }
}

void recordWin(Player& player, const Gate& gate, int stars) {
    std::string& won = player.gateStars.at(gate.difficulty - 1);
    // A first win appends a digit; after that the better result is kept, so a weaker repeat never
    // lowers the stars.
    if (gate.index() == won.size()) won += '0';
    won[gate.index()] = std::max<char>(won[gate.index()], '0' + stars);
    for (Card& card : player.cards) {
        if (player.inUse(card)) card.gainExperience(20 * gate.act * gate.difficulty, player.level);
    }
}

void fightGate(Call& call) {
    const Gate gate = gateAskedFor(call);
    spendStamina(call, 1);
    // Drawn before the outcome is known, because the foes carry the amounts into the playback.
    // After a loss settle gets an empty Bundle, and the stamina stays spent.
    const Bundle spoils = spoilsOf(call, gate);
    Matchup matchup{campOf(call.player)};
    matchup.foes = defendersOf(call, gate, matchup.own);
    carrySpoils(matchup.foes, spoils);
    const Outcome outcome = fight(call, matchup);
    settle(call, outcome.starsIfWon(), outcome.won ? spoils : Bundle{});
    if (outcome.won) recordWin(call.player, gate, outcome.stars);
    showProgress(call);
}

void sweep(Call& call) {
    const Gate gate = gateAskedFor(call);
    require(starsAt(call.player, gate) == kAllStars, "三星通关之后才能扫荡。");
    // Any other value of e uses up the stamina: 20 points give 20 / 6 = 3 fights.
    const int fights = call.request.number("e") == 1 ? kShortSweep : call.player.stamina / kStaminaPerFight;
    spendStamina(call, fights);
    Bundle spoils;
    for (int fought = 0; fought < fights; ++fought) {
        spoils += spoilsOf(call, gate);
    }
    settle(call, kAllStars, spoils);
}

void describeActs(Call& call) {
    call.reply.set("taskdes", actDescriptions());
}

}  // namespace

Wire actDescriptions() {
    int id = 0;
    const auto description = [&](const Act& act) {
        return Wire{{"b", ++id},
                    {"n", act.name},
                    {"c", commas(act.guard, catalogue().card(act.guard).name)},
                    {"m", act.map}};
    };
    return {{"ts", listOf(catalogue().acts, description)}};
}

// An act opens when every gate before it has all its stars.
int furthestAct(const Player& player) {
    const std::string& won = starsWon(player);
    // With three stars everywhere find_first_not_of returns npos, which min turns into the number
    // of gates won. For 33333332 the first lesser digit is at 7, and 7 / 5 + 1 = 2 is the furthest
    // act.
    const std::size_t perfect = std::min(won.find_first_not_of('0' + kAllStars), won.size());
    return static_cast<int>(std::min(perfect / kGatesPerAct + 1, catalogue().acts.size()));
}

Routes campaignRoutes() {
    return {{"taskdes", describeActs}, {"task", progress}, {"b1", fightGate}, {"b5", sweep}};
}

}  // namespace standin
