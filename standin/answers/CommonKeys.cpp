/*
 * Completes a reply with the player's current figures and counters, and compares the player with
 * the state from before the answer to tell what changed. addCommonKeys therefore has to run after
 * the answer has made its last change. That comparison decides whether the new level, the team bar
 * and the list of stale caches are sent at all.
 */
#include "standin/answers/CommonKeys.h"

#include <algorithm>
#include <functional>

#include "standin/answers/Areas.h"
#include "standin/model/Guide.h"

namespace standin {
namespace {

Wire playerRecord(const Call& call) {
    const Player& player = call.player;
    // At full stamina there is nothing to wait for, so the countdown under t is 0; otherwise it
    // runs to one period after staminaCountedAt.
    const bool rested = player.stamina >= player.maxStamina();
    return {{"i", player.id},
            {"n", player.name},
            {"l", player.level},
            {"e", outOf(player.experience, player.experienceToLevelUp())},
            {"v", player.vip()},
            {"c", call.state.titleOf(player)},
            {"g", player.gold},
            {"s", player.silver},
            {"a", player.tokens},
            {"b", player.power()},
            {"p", outOf(player.stamina, player.maxStamina())},
            {"t", rested ? 0 : player.staminaCountedAt + kStaminaPeriod - call.now},
            {"f", mealServed(player, call.now)},
            {"k", keepGiftCountdown(player, call.now)},
            {"r", player.registeredAt}};
}

Wire membership(const Call& call) {
    const Guild* applied = call.state.guildAppliedTo(call.player.id);
    return {{"tp", furthestAct(call.player)},
            {"gl", static_cast<int>(call.state.roleOf(call.player.id))},
            {"gi", applied ? applied->id : 0}};
}

Items itemsIn(const Player& player, Bag bag) {
    // A copy is filtered, so the player's own items stay whole.
    Items items = player.items;
    std::erase_if(items, [bag](const auto& entry) { return catalogue().item(entry.first).bag != bag; });
    return items;
}

Wire counters(const Call& call) {
    enum { kWorldBossEntry = 1, kArenaEntry = 2 };
    const Player& player = call.player;
    // True when the player's level has reached the entry's unlock level and today's count of the
    // deed is still 0.
    const auto untried = [&](int entry, Deed deed) {
        return player.level >= catalogue().unlocks.battle[entry] && player.today.count(deed) == 0;
    };
    const Guild* guild = call.state.guildOf(player.id);
    return {{"t", Date(call.now).timeOfDay},
            {"t2", std::ranges::count_if(player.mail, &Mail::claimable)},
            {"t3", readyBuildings(player, call.now)},
            {"t4", !player.today.greetingClaimed},
            {"t5", claimableTasks(player)},
            {"t6", untried(kWorldBossEntry, Deed::WorldBoss)},
            {"t7", itemsIn(player, Bag::Gifts).size()},
            {"t8", untried(kArenaEntry, Deed::Arena)},
            {"t9", player.toppedUp == 0},
            {"t11", topUpAwardDue(player)},
            {"t13", guild && flagWarCalls(*guild, call.now)},
            {"t14", kFiveDrawDiscount},
            {"t15", kFiveDrawDiscount}};
}

// Compares just the cards that pass the test, in their order: a change to a card that fails it on
// both sides is no difference, but a reordering of those that pass is one.
template <typename Test>
bool cardsDiffer(const Player& before, const Player& after, Test counts) {
    const auto counted = [&](std::vector<Card> cards) {
        std::erase_if(cards, std::not_fn(counts));
        return cards;
    };
    return counted(before.cards) != counted(after.cards);
}

// The client drops these before it stores what the same reply brings.
Wire::List staleCaches(const Player& before, const Player& after) {
    Wire::List stale;
    const bool lineupChanged = before.team != after.team;
    // A change of the lineup brings its member along.
    if (!lineupChanged && cardsDiffer(before, after, [&](const Card& card) { return after.inUse(card); })) {
        stale.emplace_back("team");
    }
    for (const Kind kind : {Kind::Character, Kind::Equipment, Kind::Skill}) {
        // A new lineup makes all three card lists stale, even when no card itself has changed.
        if (lineupChanged ||
            cardsDiffer(before, after, [kind](const Card& card) { return card.kind() == kind; })) {
            stale.emplace_back(concat("card", static_cast<int>(kind)));
        }
    }
    for (const Bag bag : {Bag::Gifts, Bag::Materials, Bag::Runes, Bag::Fragments}) {
        // The whole item lists are compared first, which spares the filtering when nothing
        // changed; after that only a bag whose own items differ is named.
        if (before.items != after.items && itemsIn(before, bag) != itemsIn(after, bag)) {
            stale.emplace_back(concat("bag", static_cast<int>(bag)));
        }
    }
    if (before.vip() != after.vip() || before.today.dayNumber != after.today.dayNumber)
        stale.emplace_back("power");
    if (before.today.deeds != after.today.deeds) stale.emplace_back("daily");
    // While gates are fought the map is open and must keep its data.
    const bool onTheMap = before.today.count(Deed::Campaign) != after.today.count(Deed::Campaign);
    if (before.level != after.level && !onTheMap) stale.emplace_back("task");
    return stale;
}

}  // namespace

// before must be a separate copy taken ahead of the answer, since a reference to the live player
// would never show a difference.
void addCommonKeys(Call& call, const Player& before) {
    const Player& player = call.player;
    call.reply.add({{"step", guide::stage(player)},
                    {"cub", playerRecord(call)},
                    {"ctm", membership(call)},
                    {"cph", counters(call)}});
    if (player.level != before.level) call.reply.set("uplvl", player.level);
    // The bars are compared as JSON text, and the new one is sent only when it differs.
    if (const Wire bar = teamBar(player); bar.json() != teamBar(before).json()) call.reply.set("ctb", bar);
    if (const Wire::List stale = staleCaches(before, player); !stale.empty()) call.reply.set("empty", stale);
}

}  // namespace standin
