/*
 * Answers the requests that strengthen cards: training, devouring, evolving, starring up,
 * cultivating and decomposing. The tab handlers show what a step would cost and bring, without
 * changing the player. The matching actions check the limits, take the payment, change the card
 * and then send the tab again with new figures, and most end in reportImproved, which counts the
 * deed and sends the card list. Both sides take costs from the same helpers, so the price shown is
 * the price charged. References to a card do not outlast an erase from the player's cards, which
 * is why eat and decompose work on copies.
 */
#include <algorithm>

#include "standin/answers/Areas.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr const char* kAtLimit = "已经达到当前级别上限。";
constexpr int kEvolutionStone = 20002;
constexpr int kStarCharm = 20003;
constexpr int kFirstGem = 31001;
constexpr int kGemColours = 6;
constexpr int kGoldPerMissingItem = 20;
constexpr int kFiresPerLayer = 10;
constexpr int kTopCultivation = 10 * kFiresPerLayer;
constexpr std::size_t kMostDevoured = 40;
constexpr int kLowestPreciousGrade = 3;

// Without a card named, the tab shows the team's first member.
Card& cardAskedFor(const Call& call) {
    const bool named = !call.request.text("a").empty();
    return call.player.card(named ? call.request.number("a") : call.player.team.front().character);
}

Card& cardAskedFor(const Call& call, Kind kind) {
    Card& card = cardAskedFor(call);
    require(card.kind() == kind, "这张卡牌不能这样强化。");
    return card;
}

Wire tabRecord(const Player& player, const Card& card, bool improvable) {
    Wire record = cardDetail(card, card.totalStats());
    return addStats(record, card.totalStats()).add({{"b", decomposable(player, card)}, {"up", improvable}});
}

// Raises a copy by one rank and reports the difference in total stats, leaving the real card
// alone. The rank's limit is not looked at, so a card at its top still gets the figures for one
// further rank.
std::string gainsByRaising(const Card& card, int Card::*rank) {
    Card raised = card;
    ++(raised.*rank);
    return joined(raised.totalStats() - card.totalStats());
}

void reportImproved(Call& call, Kind kind) {
    // The array follows the order of Kind, whose values count from 1; at throws for a kind outside
    // it. Callers must have finished changing the card, since the list sent here shows its present
    // state.
    constexpr std::array kDeeds{Deed::ImproveCharacter, Deed::ImproveEquipment, Deed::ImproveSkill};
    call.did(kDeeds.at(static_cast<int>(kind) - 1));
    call.reply.set("card", cardList(call.player, kind));
}

// Training

int trainingCap(const Card& card) {
    return card.level * card.growth;
}

// One stat below the cap is enough, so a card stays trainable until its weakest stat has reached
// the limit.
bool trainable(const Card& card) {
    return std::ranges::min(card.trained) < trainingCap(card);
}

// At level 10 one training costs 300 silver and the tenfold one 3,000.
Amount trainingSilver(const Card& card) {
    return 100 + 20 * card.level;
}

constexpr int kManyTrainings = 10;

void showTraining(Call& call, const Card& card, const Stats& gained) {
    call.reply.set("boostpa", tabRecord(call.player, card, trainable(card))
                                  .add({{"mv", joined(card.trained)},
                                        {"mu", joined(gained)},
                                        {"mn", trainingSilver(card)},
                                        {"mg", kManyTrainings * trainingSilver(card)}}));
}

void trainingTab(Call& call) {
    showTraining(call, cardAskedFor(call, Kind::Character), {});
}

void train(Call& call) {
    Card& card = cardAskedFor(call, Kind::Character);
    require(trainable(card), kAtLimit);
    const int times = call.request.number("c") == 1 ? kManyTrainings : 1;
    call.player.pay({.silver = times * trainingSilver(card)});
    const Stats before = card.trained;
    for (int& stat : card.trained) {
        // Each stat gets its own roll, from 1 to 4 or from 10 to 40 for ten trainings at once.
        // What exceeds the cap is lost: with a cap of 300, a stat of 295 and a roll of 12 gain 5.
        stat = std::min(stat + call.dice.between(times, 4 * times), trainingCap(card));
    }
    showTraining(call, card, card.trained - before);
    reportImproved(call, card.kind());
}

// Devouring

struct Meal {
    std::vector<Card> feed;
    int experience = 0;
    int growth = 0;
    Amount silver = 0;
};

// A card cannot eat itself, a card of another kind or one that is in use. The first rule also
// makes sure that the eater outlives the erasing in eat.
bool edible(const Player& player, const Card& eater, const Card& feed) {
    return feed.id != eater.id && feed.kind() == eater.kind() && !player.inUse(feed);
}

void addToMeal(Meal& meal, const Card& eater, const Card& feed) {
    meal.feed.push_back(feed);
    // A card of grade 2 and level 4 gives 40 * 2 * 5 = 400 experience and 200 silver. Adding one
    // to the level lets a card of level 0 count too.
    meal.experience += 40 * feed.grade * (feed.level + 1);
    meal.silver += 100 * feed.grade;
    if (feed.design == eater.design && feed.grade > kLowestPreciousGrade && feed.kind() != Kind::Skill)
        ++meal.growth;
}

// An id named twice is refused, since the same card would otherwise be counted twice and erased
// once. No ids at all give an empty meal, which suits the tab; devourChosen turns it down itself.
Meal chosenMeal(const Call& call, const Card& eater) {
    Meal meal;
    for (const int id : call.request.numbers("b")) {
        const Card& feed = call.player.card(id);
        require(edible(call.player, eater, feed) && !findById(meal.feed, id), "所选卡牌不能被吞噬。");
        addToMeal(meal, eater, feed);
    }
    require(meal.feed.size() <= kMostDevoured, "一次不能吞噬这么多卡牌。");
    return meal;
}

// Works on its own copy of the card, so showMeal can use it for a preview and eat can store the
// result.
Card afterMeal(Card card, const Meal& meal, const Player& owner) {
    card.gainExperience(meal.experience, owner.level);
    card.growth += meal.growth;
    return card;
}

// Serves as preview before a meal and as result after it. eat passes an empty meal, which sets the
// gains and the list of feed back to nothing.
void showMeal(Call& call, const Card& card, const Meal& meal) {
    std::vector<int> ids;
    for (const Card& feed : meal.feed) {
        ids.push_back(feed.id);
    }
    const int levels = afterMeal(card, meal, call.player).level - card.level;
    call.reply.set(card.kind() == Kind::Character ? "boostpb" : "boostqe",
                   tabRecord(call.player, card, card.level < card.topLevel())
                       .add({{"ts", listOf(meal.feed, cardTile)},
                             {"uv", commas(meal.experience, levels, tenths(meal.growth), meal.silver)},
                             {"ui", joined(ids)},
                             {"ue", card.experienceToTopLevel()}}));
}

void devouringTab(Call& call) {
    const Card& card = cardAskedFor(call);
    showMeal(call, card, chosenMeal(call, card));
}

void eat(Call& call, Card& eater, const Meal& meal) {
    require(eater.level < eater.topLevel(), kAtLimit);
    // The fed card is copied before the erase. Removing cards may shift the others, after which
    // the reference eater could name a different card.
    const Card fed = eater = afterMeal(eater, meal, call.player);
    std::erase_if(call.player.cards, [&](const Card& card) { return findById(meal.feed, card.id); });
    call.grant({.silver = meal.silver});
    showMeal(call, fed, {});
    reportImproved(call, fed.kind());
}

void devourChosen(Call& call) {
    Card& eater = cardAskedFor(call);
    const Meal meal = chosenMeal(call, eater);
    require(!meal.feed.empty(), "请选择要吞噬的卡牌！");
    eat(call, eater, meal);
}

void devourSmallFry(Call& call) {
    Card& eater = cardAskedFor(call, Kind::Character);
    Meal meal;
    // Takes cards of grade 1 and 2 in the order in which they are held and stops adding at forty;
    // the rest stay for another request.
    for (const Card& feed : call.player.cards) {
        const bool smallFry = feed.grade < kLowestPreciousGrade && edible(call.player, eater, feed);
        if (smallFry && meal.feed.size() < kMostDevoured) addToMeal(meal, eater, feed);
    }
    require(!meal.feed.empty(), "没有可以吞噬的虾兵蟹将。");
    eat(call, eater, meal);
}

// Evolving and starring up, which raise one rank of a card for materials

struct Need {
    int item;
    Amount count;
    Amount silver;
};

// Describes one way of raising a card: the reply's key, the kind it is for, the field it raises
// with its limit, and the function that prices the next step. raiseTab and raiseCard are
// instantiated with one of the constants below.
struct Raise {
    const char* tab;
    Kind kind;
    int Card::*rank;
    int top;
    Need (*need)(const Card&);
};

constexpr Raise kEvolveCharacter{"boostpc", Kind::Character, &Card::grade, kTopGrade, [](const Card& card) {
                                     return Need{kEvolutionStone, 2 * card.grade, 2000 * card.grade};
                                 }};
// The material has the same number as the card's design, and decompose hands out that item. Going
// up from 3 stars takes 15 of them and 9,000 silver.
constexpr Raise kStarCharacter{"boostpe", Kind::Character, &Card::stars, kTopStars, [](const Card& card) {
                                   return Need{card.design, 5 * card.stars, 3000 * card.stars};
                               }};
constexpr Raise kEvolveEquipment{
    "boostqb", Kind::Equipment, &Card::grade, kTopGrade, [](const Card& card) {
        // The remainder picks one of six neighbouring gem ids: grade 1 asks for 31002, grade 5 for
        // 31006, and a remainder of 0 for 31001.
        return Need{kFirstGem + card.grade % kGemColours, card.grade, 1500 * card.grade};
    }};
constexpr Raise kStarEquipment{"boostqc", Kind::Equipment, &Card::stars, kTopStars, [](const Card& card) {
                                   return Need{kStarCharm, 2 * card.stars, 2000 * card.stars};
                               }};

int levelToEvolve(const Card& card) {
    return card.topLevel() / 2;
}

// Never negative, so a player who holds more than enough gets no discount on the gold price.
Amount missing(const Player& player, const Need& need) {
    return std::max<Amount>(need.count - player.held(need.item), 0);
}

// Acts are numbered from 1. A card that guards none gets act 1.
int actGuardedBy(const Card& card) {
    const std::vector<Act>& acts = catalogue().acts;
    const auto found = std::ranges::find(acts, card.design, &Act::guard);
    return found == acts.end() ? 1 : static_cast<int>(found - acts.begin()) + 1;
}

template <const Raise& raise>
void raiseTab(Call& call) {
    const Player& player = call.player;
    const Card& card = cardAskedFor(call, raise.kind);
    const Need need = raise.need(card);
    const ItemDesign item = catalogue().item(need.item);
    const std::string needList = commas(need.count, need.silver, missing(player, need) * kGoldPerMissingItem,
                                        item.id, player.held(item.id), item.name, static_cast<int>(item.bag));
    call.reply.set(raise.tab, tabRecord(player, card, card.*raise.rank < raise.top)
                                  .add({{"mv", gainsByRaising(card, raise.rank)},
                                        {"mn", needList},
                                        {"ul", levelToEvolve(card)},
                                        {"ud", actGuardedBy(card)}}));
}

template <const Raise& raise>
void raiseCard(Call& call) {
    Card& card = cardAskedFor(call, raise.kind);
    require(card.*raise.rank < raise.top, kAtLimit);
    // The level condition applies to evolving alone; starring up passes whatever the level.
    require(raise.rank != &Card::grade || card.level >= levelToEvolve(card), "卡牌等级不足，还不能进化。");
    // The need is worked out before the rank goes up, because it grows with the rank; afterwards
    // it would be the price of the following step.
    const Need need = raise.need(card);
    // With "c" set to 1, gold fills the gap: if 10 items are needed and 7 held, the player pays 60
    // gold for 3 and hands over the 7. Otherwise nothing is bought and the full count is asked of
    // the bag.
    const Amount bought = call.request.number("c") == 1 ? missing(call.player, need) : 0;
    call.player.pay({.gold = bought * kGoldPerMissingItem,
                     .silver = need.silver,
                     .items = {{need.item, need.count - bought}}});
    ++(card.*raise.rank);
    raiseTab<raise>(call);
    reportImproved(call, raise.kind);
    call.toast(raise.rank == &Card::grade ? "进化成功！" : "升星成功！");
}

// Cultivating

Amount pointsToCultivate(const Card& card) {
    return 20 * (card.cultivation + 1);
}

void cultivationTab(Call& call) {
    const Card& card = cardAskedFor(call, Kind::Character);
    Wire record = tabRecord(call.player, card, card.cultivation < kTopCultivation);
    addStats(record, card.cultivatedStats(), "m")
        .add({{"mv", gainsByRaising(card, &Card::cultivation)},
              {"mn", pointsToCultivate(card)},
              {"mc", call.player.cultivationPoints},
              {"ma", commas(card.cultivation / kFiresPerLayer + 1, card.cultivation % kFiresPerLayer)}});
    call.reply.set("boostpd", record);
}

void cultivate(Call& call) {
    Card& card = cardAskedFor(call, Kind::Character);
    require(card.cultivation < kTopCultivation, kAtLimit);
    require(call.player.cultivationPoints >= pointsToCultivate(card), "修为不足，分解人物卡牌可获得修为。");
    // Points are taken before the counter rises, as the price depends on it. The step from 4 to 5
    // costs 100; raising first would charge 120.
    call.player.cultivationPoints -= pointsToCultivate(card);
    ++card.cultivation;
    cultivationTab(call);
    reportImproved(call, Kind::Character);
}

void levelTab(Call& call) {
    const Card& card = cardAskedFor(call);
    call.reply.set("boostqa", tabRecord(call.player, card, card.level < card.topLevel())
                                  .add({{"mv", gainsByRaising(card, &Card::level)},
                                        {"d", "随主人出战副本，或吞噬同类卡牌，都可获得经验、提升等级。"}}));
}

void decompose(Call& call) {
    // A copy is needed, because the rewards below are worked out from the card after it has been
    // erased.
    const Card card = cardAskedFor(call);
    require(decomposable(call.player, card), "只有蓝色品质以上的非出战人物可以分解。");
    std::erase(call.player.cards, card);
    // A card of grade 4 brings 200 points, 2,000 silver, one evolution stone and four items of its
    // own design number. The card is gone by then, so the reply holds the card list and no tab.
    call.player.cultivationPoints += 50 * card.grade;
    call.award({.silver = 500 * card.grade, .items = {{kEvolutionStone, 1}, {card.design, card.grade}}});
    call.reply.set("card", cardList(call.player, Kind::Character));
}

}  // namespace

// Some handlers serve several routes: devouringTab and devourChosen work for any kind of card and
// go by the card named in the request.
Routes improvementRoutes() {
    return {{"boostpa", trainingTab},
            {"l1", train},
            {"boostpb", devouringTab},
            {"boostqe", devouringTab},
            {"l2", devourChosen},
            {"l10", devourChosen},
            {"l11", devourSmallFry},
            {"boostpc", raiseTab<kEvolveCharacter>},
            {"l3", raiseCard<kEvolveCharacter>},
            {"boostpe", raiseTab<kStarCharacter>},
            {"l5", raiseCard<kStarCharacter>},
            {"boostqb", raiseTab<kEvolveEquipment>},
            {"l7", raiseCard<kEvolveEquipment>},
            {"boostqc", raiseTab<kStarEquipment>},
            {"l8", raiseCard<kStarEquipment>},
            {"boostpd", cultivationTab},
            {"l4", cultivate},
            {"boostqa", levelTab},
            {"l12", decompose}};
}

}  // namespace standin
