/*
 * Parses the game's fixed data from JSON once and answers lookups in it. The first call of
 * catalogue() builds the object through the from_json functions generated below, and later calls
 * return that same object. Lookups by id end in a Refusal when nothing matches, so callers need no
 * null check.
 */
#include "standin/model/Catalogue.h"

#include "standin/model/DataFiles.h"
#include "standin/model/JsonForms.h"
#include "standin/model/Refusal.h"

namespace standin {

STANDIN_READS_JSON(Zone, id, name, state)
STANDIN_READS_JSON(Unlocks, menu, battle, teamSlots, bags, palace, guild, market, improvement, characterTabs,
                   equipmentTabs, difficulties)
STANDIN_READS_JSON(CardDesign, id, name, male)
STANDIN_READS_JSON(ItemDesign, id, name, description, bag, silver, gold, contents)
STANDIN_READS_JSON(Act, name, guard, map, equipment, taunt)
STANDIN_READS_JSON(Lesson, stage, level, endedBy, props)
STANDIN_READS_JSON(DrawTier, level, grades, stars, price)
STANDIN_READS_JSON(Offer, goods, price)
STANDIN_READS_JSON(Recipe, result, fragment, needed, silver)
STANDIN_READS_JSON(RewardPack, item, name, hint, description, cards)
STANDIN_READS_JSON(LadderRank, lastPlace, title, reward)
STANDIN_READS_JSON(Boss, design, stars, health)
STANDIN_READS_JSON(Task, deed, title, goal, reward)
STANDIN_READS_JSON(KeepGift, name, wait, contents)
STANDIN_READS_JSON(PriceTier, yuan, gold, methods)
STANDIN_READS_JSON(TopUpAward, toppedUp, card)
STANDIN_READS_JSON(Banner, picture, link)
STANDIN_READS_JSON(Catalogue, zones, unlocks, renameGold, guildGold, vipThresholds, cards, items, companions,
                   lessons, minions, acts, drawTiers, offers, recipes, worldBoss, bossPacks, arenaPacks,
                   ladderRanks, guildBosses, flagRewards, greetings, mainTasks, sideTasks, keepGifts,
                   giftCodes, priceTiers, topUpAwards, banners, news)

const CardDesign& Catalogue::card(int design) const {
    return requireById(cards, design, "没有这种卡牌。");
}

// Returns by value because a fragment has no entry of its own: it is put together here from the
// character's design. Cards are searched before items, so an id present in both lists gives the
// fragment.
ItemDesign Catalogue::item(int id) const {
    constexpr Amount kFragmentSilver = 500;
    const CardDesign* character = findById(cards, id);
    if (!character) return requireById(items, id, "没有这种物品。");
    return {id, character->name + "碎片", "集齐之后可为" + character->name + "升星。", Bag::Fragments,
            kFragmentSilver};
}

std::vector<int> Catalogue::designsOf(Kind kind) const {
    std::vector<int> designs;
    for (const CardDesign& design : cards) {
        // The kind is worked out by Card, so a temporary card carrying just the design id is
        // enough to ask for it.
        if (Card{.design = design.id}.kind() == kind) designs.push_back(design.id);
    }
    return designs;
}

const Catalogue& catalogue() {
    // If parsing throws, the static stays uninitialised and the next call tries again.
    static const Catalogue parsed = nlohmann::json::parse(dataFile("catalogue.json"));
    return parsed;
}

int stepsReached(const std::vector<int>& thresholds, Amount value) {
    // upper_bound counts an equal threshold as reached: with 10, 50 and 100, the value 50 gives 2
    // and 9 gives 0. The list must be sorted in rising order.
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

}  // namespace standin
