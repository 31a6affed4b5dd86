// The world boss, the arena and the fame ladder.

#include "standin/answers/Areas.h"
#include "standin/answers/Fight.h"
#include "standin/answers/Ranking.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr std::size_t kRankingRows = 10;
constexpr int kBossFightsPerDay = 5;
constexpr Amount kReviveGold = 20;
constexpr int kLadderTopRows = 4;
constexpr int kLadderNearbyRows = 9;
constexpr std::array kRewardedStreaks{2, 3, 5, 8, 10};

Wire packsRecord(const std::vector<RewardPack>& packs) {
    const auto link = [](const Card& card) { return Wire{{"ccb", cardLink(card)}}; };
    const auto pack = [&](const RewardPack& pack) {
        return Wire{{"i", pack.item},
                    {"n", pack.name},
                    {"h", pack.hint},
                    {"d", pack.description},
                    {"cs", listOf(pack.cards, link)}};
    };
    return {{"ts", listOf(packs, pack)}};
}

// Takes two draws: the inner one picks a pack, the outer one a card from that pack.
Card cardFrom(const std::vector<RewardPack>& packs, Dice& dice) {
    return dice.pick(dice.pick(packs).cards);
}

// World boss

Amount bossWounds(const State& state) {
    // The boss has no stored health of its own: its wounds are the sum of the players' damage in
    // their records of the day, so a fight by one player weakens it for the others too.
    Amount wounds = 0;
    for (const Player& player : state.players) {
        wounds += player.today.bossDamage;
    }
    // The sum can pass the boss's health, because fightBoss gives even a felled boss 1 health to
    // fight with. With 1000 health and 1000 wounds another fight may add 1, and the 1001 is cut to
    // 1000, so the health shown stays at 0.
    return std::min(wounds, catalogue().worldBoss.health);
}

void worldBoss(Call& call) {
    const Boss& boss = catalogue().worldBoss;
    const Ranking ranking(
        call.state.players, call.player.id, kRankingRows,
        [](const Player& player) { return player.today.bossDamage; },
        [](const Player& player) {
            return Wire{{"n", player.name}, {"l", player.level}};
        });
    call.reply.set("unboss", ranking.record().add(
                                 {{"i", 1},
                                  {"c", bossPicture(boss)},
                                  {"h", outOf(boss.health - bossWounds(call.state), boss.health)},
                                  {"t", 0},
                                  {"m", outOf(call.player.today.count(Deed::WorldBoss), kBossFightsPerDay)},
                                  {"g", kReviveGold}}));
}

void fightWorldBoss(Call& call) {
    const int fought = call.player.today.count(Deed::WorldBoss);
    require(fought < kBossFightsPerDay, "今天的除妖次数已用完。");
    // The first fight of the day is free and each later one costs gold. The count was read above,
    // before did raises it.
    if (fought > 0) call.player.pay({.gold = kReviveGold});
    const Outcome outcome = fightBoss(call, catalogue().worldBoss, bossWounds(call.state));
    // Booked before worldBoss runs below, so the reply already shows the boss's new health.
    call.player.today.bossDamage += outcome.damageDealt;
    call.did(Deed::WorldBoss);
    Bundle spoils{.silver = outcome.damageDealt / 10};
    if (fought == 0) spoils += {.tokens = 1, .cards = {cardFrom(catalogue().bossPacks, call.dice)}};
    // The stars go out whether or not the boss fell, unlike in the arena and on the ladder, where
    // a loss shows 0.
    settle(call, outcome.stars, spoils);
    worldBoss(call);
}

void bossPacks(Call& call) {
    call.reply.set("twboss", packsRecord(catalogue().bossPacks));
}

// Arena

// As the profile's list of privileges tells them.
int arenaFightsAllowed(int vip) {
    // VIP 0 and 1 have 10 fights, VIP 2 has 12 and VIP 3 has 13.
    return vip < 2 ? 10 : vip + 10;
}

Bundle streakReward(int streak) {
    return {.gold = 5 * streak, .silver = 1000 * streak};
}

void arena(Call& call) {
    const Player& player = call.player;
    const auto row = [&](const Player& ranked) {
        const Guild* guild = call.state.guildOf(ranked.id);
        return Wire{{"n", ranked.name}, {"d", guild ? guild->name : "--"}, {"l", ranked.level}};
    };
    const auto reward = [](int streak) {
        return Wire{{"m", streak}, {"g", streakReward(streak).gold}, {"s", streakReward(streak).silver}};
    };
    const Ranking ranking(
        call.state.players, player.id, kRankingRows, [](const Player& ranked) { return ranked.arenaPoints; },
        row);
    // The total under m is for the present VIP level, the number under t for the next one.
    call.reply.set(
        "fight",
        ranking.record().add({{"m", outOf(player.today.count(Deed::Arena), arenaFightsAllowed(player.vip()))},
                              {"t", arenaFightsAllowed(player.vip() + 1)},
                              {"g", kReviveGold},
                              {"w", player.today.arenaStreak},
                              {"ws", listOf(kRewardedStreaks, reward)}}));
}

void fightInArena(Call& call) {
    Player& player = call.player;
    require(player.today.count(Deed::Arena) < arenaFightsAllowed(player.vip()), "今天的打擂次数已用完。");
    const Outcome outcome = duel(call, rivalFor(call));
    call.did(Deed::Arena);
    player.arenaPoints += outcome.won ? 30 : 5;
    // A loss resets the streak to 0, which is not a rewarded length. A win after four others makes
    // 5 and brings 2000 + 5000 silver, 25 gold and a card.
    const int streak = player.today.arenaStreak = outcome.won ? player.today.arenaStreak + 1 : 0;
    Bundle spoils{.silver = outcome.won ? 2000 : 500};
    if (std::ranges::count(kRewardedStreaks, streak) > 0) {
        spoils += streakReward(streak);
        spoils.cards = {cardFrom(catalogue().arenaPacks, call.dice)};
    }
    settle(call, outcome.starsIfWon(), spoils);
    arena(call);
}

void arenaPacks(Call& call) {
    call.reply.set("tfight", packsRecord(catalogue().arenaPacks));
}

// Fame ladder

Wire::List ladderRows(const State& state, int firstPlace, int count) {
    Wire::List rows;
    // Places count from 1, so the ladder is read one index lower and firstPlace must be at least
    // 1. Near the bottom the list simply comes out shorter.
    for (int place = firstPlace; place < firstPlace + count && place <= std::ssize(state.ladder); ++place) {
        const Player& player = state.player(state.ladder[place - 1]);
        rows.push_back({{"o", place},
                        {"n", player.name},
                        {"l", player.level},
                        {"c", state.titleOf(player)},
                        {"s", player.power()},
                        {"u", player.id}});
    }
    return rows;
}

void ladder(Call& call) {
    const int place = call.state.placeOf(call.player);
    // The window holds six places above the player and two below: place 20 shows 14 to 22. Near
    // the top it begins at 1, so place 3 shows 1 to 9.
    const int firstNearby = std::max(place - kLadderNearbyRows + 3, 1);
    call.reply.set("ranking", {{"ks", ladderRows(call.state, 1, kLadderTopRows)},
                               {"ts", ladderRows(call.state, firstNearby, kLadderNearbyRows)},
                               {"us", ladderRows(call.state, place, 1)}});
}

void challenge(Call& call) {
    const Player& opponent = call.state.player(call.request.number("fid"));
    const Outcome outcome = duel(call, opponent);
    const int own = call.state.placeOf(call.player);
    const int theirs = call.state.placeOf(opponent);
    // Only a win over a better place swaps the two. From place 12 a win over place 5 trades the
    // places, while a win over place 15 moves nobody.
    if (outcome.won && theirs < own)
        std::swap(call.state.ladder.at(own - 1), call.state.ladder.at(theirs - 1));
    call.did(Deed::Ladder);
    settle(call, outcome.starsIfWon(), {.silver = outcome.won ? 1500 : 0});
    ladder(call);
}

void ladderRewards(Call& call) {
    int firstPlace = 1;
    // A rank stores only its last place, so firstPlace carries the start from one row to the next.
    // This needs the ranks ordered by lastPlace: last places 1 and 3 come out as 1 and 2-3.
    const auto row = [&](const LadderRank& rank) {
        const std::string places =
            firstPlace == rank.lastPlace ? textOf(firstPlace) : concat(firstPlace, "-", rank.lastPlace);
        firstPlace = rank.lastPlace + 1;
        return Wire{{"o", concat("第", places, "名 ", rank.title)},
                    {"g", concat(rank.reward.gold, "金币\n", rank.reward.silver, "银币")}};
    };
    call.reply.set("trank", {{"ts", listOf(catalogue().ladderRanks, row)}});
}

}  // namespace

// The answers b3, d1 and d2 fight and then call the display answer of their contest, so one reply
// holds the playback, the result and the new standings.
Routes contestRoutes() {
    return {{"unboss", worldBoss}, {"b3", fightWorldBoss}, {"twboss", bossPacks},
            {"fight", arena},      {"d1", fightInArena},   {"tfight", arenaPacks},
            {"ranking", ladder},   {"d2", challenge},      {"trank", ladderRewards}};
}

}  // namespace standin
