/*
 * Plays fights round by round and records them for playback. campOf and foeFor turn cards into
 * fighters, duel and fightBoss match two camps, and fight lets the own camp and then the foes
 * strike until one side is down or the rounds are used up. Wounds gather in fight's own copy of
 * the camps, so the players' cards are not touched. Spoils are granted separately, by settle.
 */
#include "standin/answers/Fight.h"

#include <algorithm>

#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr int kFirstOwnSlot = 101;
constexpr int kFirstFoeSlot = 201;
constexpr int kCritPercent = 20;
constexpr int kTurnsPerSkill = 3;
constexpr std::size_t kSkillTargets = 3;
constexpr int kNearRivals = 5;
constexpr int kBossRounds = 3;
constexpr int kBossSkill = 309001;

enum ActionCode : int { kEntry = 1, kAttack, kSkill, kSpeech };

struct Side {
    Camp& camp;
    int firstSlot;

    // The fighter must be the camp's own element, as its place comes from its address; a copy
    // would give a wrong slot.
    int slotOf(const Fighter& fighter) const { return firstSlot + static_cast<int>(&fighter - camp.data()); }
    // Looking for exactly 0 works because strike never lets wounds exceed the health.
    int fallen() const { return std::ranges::count(camp, 0, &Fighter::health); }
    bool beaten() const { return fallen() == std::ssize(camp); }
};

Wire action(int code, int slot) {
    return {{"e", code}, {"f", slot}};
}

Wire::List campEntries(const Side& side) {
    return listOf(side.camp, [&](const Fighter& fighter) {
        const CardDesign& design = catalogue().card(fighter.card.design);
        return Wire{{"b", side.slotOf(fighter)},
                    {"c", design.id},
                    {"h", outOf(fighter.health(), fighter.stats[Health])},
                    {"n", design.name},
                    {"a", commas(fighter.card.level, fighter.card.grade)},
                    {"s", design.male ? 1 : 2},
                    {"d", fighter.drops.empty() ? "0,0,0,0" : fighter.drops}};
    });
}

Wire::List opening(const Side& own, const Side& foes) {
    Wire::List entries;
    // Speeches are held back until the fighters of both camps have entered.
    Wire::List speeches;
    for (const Side& side : {foes, own}) {
        for (const Fighter& fighter : side.camp) {
            const int slot = side.slotOf(fighter);
            entries.push_back(action(kEntry, slot));
            if (!fighter.says.empty()) speeches.push_back(action(kSpeech, slot).set("y", fighter.says));
        }
    }
    entries.insert(entries.end(), speeches.begin(), speeches.end());
    return entries;
}

// Hits the first fighters still standing, and returns the wire's list of the hits.
std::string strike(const Fighter& attacker, const Side& defenders, std::size_t targets, Dice& dice) {
    std::vector<std::string> hits;
    for (Fighter& target : defenders.camp) {
        if (target.health() == 0 || hits.size() == targets) continue;
        const bool crit = dice.chance(kCritPercent);
        const Amount attack = attacker.stats[Attack];
        // Attack 100 against defence 50 gives 150. However high the defence, half the attack plus
        // 1 remains, here 51.
        const Amount plain = std::max(2 * attack - target.stats[Defence], attack / 2 + 1);
        // The roll is 90 to 110 percent, and a crit counts one and a half times: 150 at 110
        // percent gives 165, or 247 with a crit.
        const Amount damage = plain * dice.between(90, 110) / 100 * (crit ? 3 : 2) / 2;
        // Wounds stop at the remaining health, while the record shows the full damage.
        target.wounds += std::min(damage, target.health());
        hits.push_back(commas(defenders.slotOf(target), damage, crit));
    }
    return joined(hits, ";");
}

void takeTurns(const Side& attackers, const Side& defenders, int round, Dice& dice, Wire::List& actions) {
    for (const Fighter& fighter : attackers.camp) {
        if (fighter.health() == 0 || defenders.beaten()) continue;
        const int slot = attackers.slotOf(fighter);
        // The slot staggers the skills, so neighbours cast in different rounds: slot 101 in rounds
        // 2, 5 and 8, slot 102 in rounds 1, 4 and 7.
        const bool casts = fighter.skill != 0 && (round + slot) % kTurnsPerSkill == 1;
        Wire blow = casts ? action(kSkill, slot).set("s", fighter.skill) : action(kAttack, slot);
        actions.push_back(blow.set("t", strike(fighter, defenders, casts ? kSkillTargets : 1, dice)));
    }
}

Amount woundsOf(const Camp& camp) {
    Amount wounds = 0;
    for (const Fighter& fighter : camp) {
        wounds += fighter.wounds;
    }
    return wounds;
}

}  // namespace

Camp campOf(const Player& player) {
    Camp camp;
    for (const TeamSlot& slot : player.team) {
        if (slot.character == 0) continue;
        // The skills are card ids with 0 for none, and the highest id is the one that fights.
        const int skill = std::ranges::max(slot.skills);
        camp.push_back(
            {player.card(slot.character), player.memberStats(slot), skill ? player.card(skill).design : 0});
    }
    require(!camp.empty(), "阵容中还没有随从。");
    return camp;
}

Fighter foeFor(const Camp& camp, const Card& card, int blows) {
    Stats team{};
    for (const Fighter& fighter : camp) {
        team = team + fighter.stats;
    }
    Stats stats{};
    stats[Attack] = card.totalStats()[Attack] / 3;
    // The foe has no defence, so a plain blow with attack 100 does about 200. For 3 blows the
    // health is 100 * 5 = 500, which falls to the third. The camp must not be empty, as its size
    // divides.
    stats[Health] = team[Attack] / std::ssize(camp) * (2 * blows - 1);
    return {card, stats};
}

const Player& rivalFor(Call& call) {
    const int power = call.player.power();
    std::vector<std::pair<int, int>> idsByDistance;
    for (const Player& player : call.state.players) {
        if (call.state.isRival(player.id))
            idsByDistance.emplace_back(std::abs(player.power() - power), player.id);
    }
    std::ranges::sort(idsByDistance);
    // Ties in distance are ordered by id. The draw needs at least kNearRivals rivals, since at
    // throws past the end.
    return call.state.player(idsByDistance.at(call.dice.between(0, kNearRivals - 1)).second);
}

Outcome fight(Call& call, Matchup matchup) {
    const Side own{matchup.own, kFirstOwnSlot};
    const Side foes{matchup.foes, kFirstFoeSlot};
    Wire record{{"us", campEntries(own)}, {"fn", matchup.foeName}, {"fh", matchup.foeTitle}};
    Wire phase{{"es", campEntries(foes)}};
    // A boss enters with wounds, which must not count as damage of this fight.
    const Amount earlierWounds = woundsOf(foes.camp);
    Wire::List rounds{Wire(opening(own, foes))};
    for (int round = 1; round <= matchup.rounds && !own.beaten() && !foes.beaten(); ++round) {
        Wire::List actions;
        takeTurns(own, foes, round, call.dice, actions);
        takeTurns(foes, own, round, call.dice, actions);
        rounds.emplace_back(actions);
    }
    call.reply.set("pbattle", record.set("ps", Wire::List{phase.set("ts", rounds)}));
    // Running out of rounds is no win. Stars are 3 with nobody fallen, 2 with one and 1 beyond
    // that.
    return {foes.beaten(), std::max(3 - own.fallen(), 1), woundsOf(foes.camp) - earlierWounds};
}

Outcome duel(Call& call, const Player& opponent) {
    require(opponent.id != call.player.id, "不能挑战自己！");
    require(opponent.power() > 0, "这位小主还没有随从。");
    return fight(call, {campOf(call.player), campOf(opponent), opponent.name, call.state.titleOf(opponent)});
}

Outcome fightBoss(Call& call, const Boss& boss, Amount wounds) {
    const Camp own = campOf(call.player);
    Fighter foe =
        foeFor(own, {.design = boss.design, .level = 80, .stars = boss.stars, .grade = 6, .growth = 20}, 1);
    foe.stats[Health] = static_cast<int>(boss.health);
    // At least 1 health is left, since a foe without any would be beaten before the first round.
    foe.wounds = std::min(wounds, boss.health - 1);
    foe.skill = kBossSkill;
    return fight(call, {.own = own, .foes = {foe}, .rounds = kBossRounds});
}

void settle(Call& call, int stars, const Bundle& spoils) {
    // The record is built from what grant returns, so a limit on experience or added props show in
    // the result.
    call.reply.set("point", gainRecord(call.grant(spoils)).set("n", stars));
}

}  // namespace standin
