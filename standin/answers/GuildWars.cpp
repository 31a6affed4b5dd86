// The guild's boss campaign and the flag war.

#include "standin/answers/Areas.h"
#include "standin/answers/Fight.h"
#include "standin/answers/Ranking.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr Amount kReviveGold = 20;

// The member count itself goes in as the row limit, so a guild's own ranking has room for
// everybody. Name and level are looked up in the state by id, while role and flag fights come from
// the membership record.
Ranking memberRanking(const Call& call, auto score) {
    const std::vector<Member>& members = call.guild().members;
    return Ranking(members, call.player.id, members.size(), score, [&](const Member& member) {
        const Player& player = call.state.player(member.id);
        return Wire{{"n", player.name},
                    {"l", player.level},
                    {"c", static_cast<int>(member.role)},
                    {"m", member.flagFights}};
    });
}

// Boss campaign

constexpr int kFightsPerBoss = 5;
constexpr int kBossFightsPerDay = 15;
constexpr int kPointsPerStar = 10;

// A missing key counts as zero, as for a boss nobody has fought yet. Looking with contains and at
// leaves the map as it is and works on const maps, where operator[] would not compile.
template <typename Value>
Value valueAt(const std::map<int, Value>& values, int key) {
    return values.contains(key) ? values.at(key) : 0;
}

// No running total is stored: a boss's wounds are the sum of what the present members have dealt
// to it, so bossDamage has to be kept up after each fight.
Amount bossWounds(const Guild& guild, int bossId) {
    Amount wounds = 0;
    for (const Member& member : guild.members) {
        wounds += valueAt(member.bossDamage, bossId);
    }
    return wounds;
}

int bossFightsToday(const Player& player) {
    int fights = 0;
    for (const auto& [boss, count] : player.today.guildBossFights) {
        fights += count;
    }
    return fights;
}

// A boss is known to the client by its place in the catalogue, counted from 1. The lambda counts
// up as listOf walks the bosses, so it must run once for each and in order; the same number comes
// back in "a" when fightGuildBoss is asked for.
void showBosses(Call& call) {
    int id = 0;
    // The percentage is capped because the last blow may deal more than the health left. The
    // division rounds down, so 8,999 wounds out of 9,000 show as 99 and 100 appears only for a
    // conquered boss.
    const auto record = [&](const Boss& boss) {
        ++id;
        return Wire{{"i", id},
                    {"c", boss.design},
                    {"n", catalogue().card(boss.design).name},
                    {"s", boss.stars},
                    {"r", std::min<Amount>(100 * bossWounds(call.guild(), id) / boss.health, 100)},
                    {"m", outOf(valueAt(call.player.today.guildBossFights, id), kFightsPerBoss)},
                    {"d", kPointsPerStar * boss.stars},
                    {"g", kReviveGold}};
    };
    call.reply.set("gbinfo", {{"t", 0},
                              {"m", outOf(bossFightsToday(call.player), kBossFightsPerDay)},
                              {"ts", listOf(catalogue().guildBosses, record)}});
}

// Sends one ranking for each boss, in catalogue order, scored by the damage dealt to that boss
// alone. The lambda takes id by value, so each round ranks by its own boss.
void showBossDamage(Call& call) {
    Wire::List rankings;
    for (int id = 1; id <= std::ssize(catalogue().guildBosses); ++id) {
        const auto damage = [id](const Member& member) { return valueAt(member.bossDamage, id); };
        rankings.push_back({{"bs", memberRanking(call, damage).top}});
    }
    call.reply.set("gbsort", rankings);
}

// The wounds and the day's count are read before the fight, and all checks pass before any gold is
// taken. Two limits apply together: five fights against one boss and fifteen over all bosses.
void fightGuildBoss(Call& call) {
    const int id = call.request.number("a");
    const Boss& boss = requireNth(catalogue().guildBosses, id, "没有这个征讨目标。");
    const Amount wounds = bossWounds(call.guild(), id);
    require(wounds < boss.health, "这个目标已经被征服了。");
    const int fought = valueAt(call.player.today.guildBossFights, id);
    require(fought < kFightsPerBoss && bossFightsToday(call.player) < kBossFightsPerDay,
            "今天的征讨次数已用完。");
    // The first fight of the day against a boss is free and each later one costs 20 gold. The same
    // earlier count decides the token below, so it must be read before the counter goes up.
    if (fought > 0) call.player.pay({.gold = kReviveGold});
    const Outcome outcome = fightBoss(call, boss, wounds);
    ++call.player.today.guildBossFights[id];
    // The damage goes into the member's record, from which bossWounds rebuilds the total.
    // Contribution is credited twice, to the member and to the guild: a boss of 3 stars brings 30
    // points to each.
    call.membership().bossDamage[id] += outcome.damageDealt;
    call.membership().contribution += kPointsPerStar * boss.stars;
    call.guild().contribution += kPointsPerStar * boss.stars;
    call.did(Deed::Guild);
    settle(call, outcome.stars, {.silver = outcome.damageDealt / 10, .tokens = fought == 0});
    showBosses(call);
}

// Flag war. Each guild's war runs on its own clock, from the moment its flag is planted.

constexpr int kFirstBuilding = 10001;
// These marks are seconds counted from flagPlantedAt. Each builds on the one before, so they stay
// in rising order, which phaseOf depends on.
constexpr Seconds kFightOpens = 5;
constexpr Seconds kFightEnds = kFightOpens + 2 * kHour;
constexpr Seconds kRewardDue = kFightEnds + kHour;
// A quick request counts as eleven fights for the price of ten, that is 200 gold.
constexpr int kQuickFights = 11;
constexpr int kQuickFightsPaid = 10;
constexpr std::size_t kRankingRows = 10;
constexpr Boss kBuildingGuard{.design = 101005, .stars = 5, .health = 9'000'000};

// The values go to the client as numbers, so their order is part of the protocol. phaseOf does not
// return kUnflagged; showBuildings uses it for the buildings a guild has not chosen.
enum Phase : int { kUnflagged, kReward, kAwaitingFlag, kCountdown, kFighting, kResults };

// Seconds left until a mark, with 0 both for a mark that has passed and for a guild without a
// flag. A caller that must tell the two apart has to look at flagBuilding first.
Seconds until(Seconds mark, const Guild& guild, Seconds now) {
    return guild.flagBuilding == 0 ? 0 : std::max<Seconds>(guild.flagPlantedAt + mark - now, 0);
}

// The marks are tested in rising order and the first one still ahead decides. Four seconds after
// planting the guild is in kCountdown; at exactly five, until returns 0 and it is in kFighting.
int phaseOf(const Guild& guild, Seconds now) {
    if (guild.flagBuilding == 0) return kAwaitingFlag;
    if (until(kFightOpens, guild, now) > 0) return kCountdown;
    if (until(kFightEnds, guild, now) > 0) return kFighting;
    return until(kRewardDue, guild, now) > 0 ? kResults : kReward;
}

Guild& guildAtBuilding(const Call& call) {
    Guild& guild = call.guild();
    require(guild.flagBuilding != 0 && guild.flagBuilding == call.request.number("a"),
            "宗府的旗帜不在这里。");
    return guild;
}

// Building numbers start at 10001, so 10003 becomes the third reward. The lower bound is tested
// first, as a hugely negative number from the request would overflow the subtraction.
const Bundle& rewardOf(int building) {
    require(building >= kFirstBuilding, "没有这座建筑。");
    return requireNth(catalogue().flagRewards, building - kFirstBuilding + 1, "没有这座建筑。");
}

Amount flagDamage(const Guild& guild) {
    Amount damage = 0;
    for (const Member& member : guild.members) {
        damage += member.flagDamage;
    }
    return damage;
}

void showBuildings(Call& call) {
    const Guild& guild = call.guild();
    Wire::List buildings;
    // A guild without a flag sees its own phase, kAwaitingFlag, on all buildings. Once the flag
    // stands, that phase shows on the chosen building alone, while the count of flags covers all
    // guilds.
    for (int id = kFirstBuilding; id < kFirstBuilding + std::ssize(catalogue().flagRewards); ++id) {
        const bool concerned = guild.flagBuilding == 0 || guild.flagBuilding == id;
        buildings.push_back({{"i", id},
                             {"f", concerned ? phaseOf(guild, call.now) : kUnflagged},
                             {"t", until(kFightOpens, guild, call.now)},
                             {"m", std::ranges::count(call.state.guilds, id, &Guild::flagBuilding)}});
    }
    call.reply.set("gwboss", {{"t", until(kRewardDue, guild, call.now)}, {"ts", buildings}});
}

void showBuilding(Call& call) {
    const Guild& guild = guildAtBuilding(call);
    // The guilds are copied before the filter, since erasing from the state's own list would
    // delete the guilds that fight elsewhere.
    std::vector<Guild> contenders = call.state.guilds;
    std::erase_if(contenders, [&](const Guild& other) { return other.flagBuilding != guild.flagBuilding; });
    const auto row = [](const Guild& ranked) { return Wire{{"g", ranked.name}, {"l", ranked.level()}}; };
    call.reply.set("gwinfo", Ranking(contenders, guild.id, kRankingRows, flagDamage, row)
                                 .record()
                                 .add({{"c", bossPicture(kBuildingGuard)},
                                       {"h", kBuildingGuard.health},
                                       {"b", call.membership().flagDamage},
                                       {"m", call.membership().flagFights},
                                       {"t", until(kFightEnds, guild, call.now)},
                                       {"g", kReviveGold}}));
}

void showFighters(Call& call) {
    call.reply.set("gwlist",
                   memberRanking(call, [](const Member& member) { return member.flagDamage; }).record());
}

// The moment of planting starts the guild's clock. The flag stays until claimFlagReward clears it,
// and until then no second one can be planted.
void plantFlag(Call& call) {
    Guild& guild = call.guild();
    require(call.membership().role == Role::Master, "只有宗主才能插旗。");
    require(guild.flagBuilding == 0, "宗府已经插过旗了。");
    guild.flagBuilding = call.request.number("a");
    rewardOf(guild.flagBuilding);  // refuses an unknown building
    guild.flagPlantedAt = call.now;
    showBuildings(call);
}

// The countdown is not enforced, since a client's clock may run a little ahead.
void fightAtBuilding(Call& call) {
    require(until(kFightEnds, guildAtBuilding(call), call.now) > 0, "这里的争夺已经结束了。");
    Member& member = call.membership();
    const bool quick = call.request.number("c") == 1;
    // A single fight is free as long as the member has none in this war, because the comparison
    // counts as 0 or 1 in the product; after that it costs 20 gold.
    call.player.pay({.gold = kReviveGold * (quick ? kQuickFightsPaid : member.flagFights > 0)});
    // The guard starts without wounds in each fight, so damage here is a score and wears nothing
    // down. A quick request plays one fight and multiplies its damage: 1,000 dealt counts as
    // 11,000 and pays 1,100 silver.
    const Outcome outcome = fightBoss(call, kBuildingGuard, 0);
    const int fights = quick ? kQuickFights : 1;
    member.flagFights += fights;
    member.flagDamage += fights * outcome.damageDealt;
    call.did(Deed::Guild);
    settle(call, outcome.stars, {.silver = fights * outcome.damageDealt / 10});
    showBuilding(call);
}

// The first claim ends the war; the other players of the guild get their share by mail.
void claimFlagReward(Call& call) {
    Guild& guild = guildAtBuilding(call);
    require(phaseOf(guild, call.now) == kReward, "争夺还没有结束。");
    const Bundle& reward = rewardOf(guild.flagBuilding);
    call.award(reward);
    // The counters are reset for all members, so this comes before the test that skips the
    // claimer, who has been paid directly, and the rivals, who get no mail.
    for (Member& member : guild.members) {
        member.flagFights = 0;
        member.flagDamage = 0;
        if (member.id == call.player.id || call.state.isRival(member.id)) continue;
        call.state.player(member.id).send(
            {.title = "宗府抢夺奖励", .text = "宗府凯旋，这是小主的那一份。", .attachment = reward},
            call.now);
    }
    // Clearing the building lets the guild plant again. It comes after rewardOf, which needs the
    // number, and before showBuildings, which then shows the guild as awaiting a flag.
    guild.flagBuilding = 0;
    showBuildings(call);
}

}  // namespace

// True in the two phases where a member has something to do: fight, or claim the reward. A guild
// without a flag yields false.
bool flagWarCalls(const Guild& guild, Seconds now) {
    const int phase = phaseOf(guild, now);
    return phase == kFighting || phase == kReward;
}

Routes guildWarRoutes() {
    return {{"gbinfo", showBosses},    {"gbsort", showBossDamage}, {"j18", fightGuildBoss},
            {"gwboss", showBuildings}, {"gwinfo", showBuilding},   {"gwlist", showFighters},
            {"n1", plantFlag},         {"n2", fightAtBuilding},    {"n3", claimFlagReward}};
}

}  // namespace standin
