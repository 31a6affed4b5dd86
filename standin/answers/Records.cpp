/*
 * Turns cards, bosses and rewards into the records the client reads. cardTile is the common base:
 * the detail view, the link and the list rows add their own fields to it, and some keys change
 * meaning between them. Names are looked up in the catalogue by design or item id. The functions
 * read the player and the catalogue and change neither; addStats alone writes, into the record it
 * is given.
 */
#include "standin/answers/Records.h"

#include <algorithm>

#include "standin/model/Guide.h"

namespace standin {
namespace {

constexpr int kLowestDecomposableGrade = 3;
constexpr int kBossGrade = 6;

// Any kind other than characters and equipment gets the text for skills.
const char* sourceOf(Kind kind) {
    switch (kind) {
        case Kind::Character: return "{获得途径：}\n集市招募\n商铺兑换\n副本掉落";
        case Kind::Equipment: return "{获得途径：}\n除妖与擂台礼包\n商铺兑换\n副本守卫掉落";
        default: return "{获得途径：}\n集市神技\n商铺兑换\n每日请安";
    }
}

// The team's cards first, then the others as they came. The guide counts on this order.
std::vector<Card> cardsInListOrder(const Player& player, Kind kind) {
    std::vector<Card> cards;
    for (const TeamSlot& slot : player.team) {
        for (const int id : slot.cards()) {
            cards.push_back(player.card(id));
        }
    }
    // Relies on inUse being true for the cards gathered from the team above; a team card it missed
    // would be listed twice.
    std::ranges::copy_if(player.cards, std::back_inserter(cards),
                         [&](const Card& card) { return !player.inUse(card); });
    // Filtering by kind has to come before the rotation below, so that the last card is one of the
    // wanted kind.
    std::erase_if(cards, [kind](const Card& card) { return card.kind() != kind; });
    // That lesson decomposes the first card of the list, so its prop, the newest card, leads.
    if (player.lesson == guide::kDecomposing && kind == Kind::Character && !cards.empty()) {
        // Moves the last card to the front and the others back by one: A, B, C becomes C, A, B.
        // The list must not be empty, as end() - 1 needs a card to point at.
        std::rotate(cards.begin(), cards.end() - 1, cards.end());
    }
    return cards;
}

}  // namespace

const std::string& nameOf(const Card& card) {
    return catalogue().card(card.design).name;
}

Wire cardTile(const Card& card) {
    return {{"i", card.id},    {"c", card.design}, {"l", card.level},         {"n", nameOf(card)},
            {"s", card.stars}, {"a", card.grade},  {"f", tenths(card.growth)}};
}

// The caller supplies the totals, so they may include more than the card's own, while the base
// stats come from the card itself.
Wire cardDetail(const Card& card, const Stats& total) {
    return cardTile(card).add({{"m", card.power()},
                               {"e", outOf(card.experience, card.experienceToLevelUp())},
                               {"z", sourceOf(card.kind())},
                               {"xa", joined(total)},
                               {"xb", joined(card.baseStats())}});
}

// Here "t" is the card's kind, whereas in listedCard it tells whether the card is in use.
Wire cardLink(const Card& card) {
    return cardDetail(card, card.totalStats()).set("t", static_cast<int>(card.kind()));
}

Wire& addStats(Wire& record, const Stats& stats, const std::string& keyPrefix) {
    // The keys stand in the order of the stat indexes, so a new stat needs its key at the same
    // position. With the prefix "x", the first key becomes "xatk".
    constexpr std::array<const char*, StatCount> kKeys{"atk", "def", "blo", "str", "hur", "tes"};
    for (int stat = 0; stat < StatCount; ++stat) {
        record.set(keyPrefix + kKeys[stat], stats[stat]);
    }
    return record;
}

// The count in "b" is taken after filtering, so it covers the cards of this kind alone.
Wire cardList(const Player& player, Kind kind) {
    const Wire::List cards =
        listOf(cardsInListOrder(player, kind), [&](const Card& card) { return listedCard(player, card); });
    return {{"a", static_cast<int>(kind)}, {"ts", cards}, {"b", cards.size()}};
}

Wire listedCard(const Player& player, const Card& card) {
    Wire record = cardTile(card).add({{"t", player.inUse(card)}, {"m", card.power()}});
    // In this record "e" is the equipment slot and is left out for other kinds; in the detail view
    // the same key holds the experience.
    if (card.kind() == Kind::Equipment) record.set("e", card.equipmentSlot());
    return record;
}

// A character of grade 3 or higher qualifies, but not while it is in use.
bool decomposable(const Player& player, const Card& card) {
    return card.kind() == Kind::Character && card.grade >= kLowestDecomposableGrade && !player.inUse(card);
}

// The level is fixed at 1 and the grade at 6; design, stars and name come from the boss. The
// client reads the values by position, so their order matters.
std::string bossPicture(const Boss& boss) {
    return commas(boss.design, 1, boss.stars, kBossGrade, static_cast<int>(Kind::Character),
                  catalogue().card(boss.design).name);
}

Wire gainRecord(const Bundle& gain) {
    return {{"e", gain.experience}, {"g", gain.gold},          {"s", gain.silver},
            {"p", gain.tokens},     {"cs", gainedCards(gain)}, {"ts", gainedItems(gain)}};
}

// "i" is the design here, not the card's own id as in cardTile.
Wire::List gainedCards(const Bundle& gain) {
    return listOf(gain.cards, [](const Card& card) {
        return Wire{{"t", static_cast<int>(card.kind())},
                    {"i", card.design},
                    {"n", nameOf(card)},
                    {"a", commas(card.level, card.stars, card.grade, tenths(card.growth))}};
    });
}

// An entry is an item id with its count; "t" tells which bag the item belongs in.
Wire::List gainedItems(const Bundle& gain) {
    return listOf(gain.items, [](const auto& entry) {
        const ItemDesign item = catalogue().item(entry.first);
        return Wire{{"t", static_cast<int>(item.bag)}, {"i", item.id}, {"m", entry.second}, {"n", item.name}};
    });
}

}  // namespace standin
