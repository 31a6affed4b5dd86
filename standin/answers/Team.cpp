#include <algorithm>

#include "standin/answers/Areas.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr const char* kNoSuchPlace = "没有这个位置。";

// An empty place travels as the empty text.
Wire::List gearRecords(const Player& player, const auto& cardIds) {
    return listOf(cardIds, [&](int id) {
        return id == 0 ? Wire("") : cardDetail(player.card(id), player.card(id).totalStats());
    });
}

Wire memberRecord(const Player& player, const TeamSlot& slot) {
    if (slot.character == 0) return "";
    const Card& character = player.card(slot.character);
    const Stats stats = player.memberStats(slot);
    Wire record = cardDetail(character, stats);
    return addStats(record, stats)
        .add({{"max", character.power()},
              {"ts", gearRecords(player, slot.equipment)},
              {"ks", gearRecords(player, slot.skills)}});
}

Kind kindAskedFor(const Call& call) {
    constexpr std::array kKinds{Kind::Character, Kind::Equipment, Kind::Skill};
    return requireNth(kKinds, call.request.number("a"), "没有这类卡牌。");
}

const Card& freeCard(const Call& call, const char* key, Kind kind) {
    const Card& card = call.player.card(call.request.number(key));
    require(card.kind() == kind, "这张卡牌不能放在这里。");
    require(!call.player.inUse(card), "这张卡牌正在使用中。");
    return card;
}

TeamSlot& slotHolding(Player& player, int cardId) {
    for (TeamSlot& slot : player.team) {
        if (std::ranges::count(slot.cards(), cardId) > 0) return slot;
    }
    throw Refusal("这张卡牌不在阵容中。");
}

void reportChange(Call& call, const TeamSlot& slot, Kind kind) {
    call.reply.add(
        {{"team", Wire::List{memberRecord(call.player, slot)}}, {"card", cardList(call.player, kind)}});
}

void team(Call& call) {
    call.reply.set("team", listOf(call.player.team,
                                  [&](const TeamSlot& slot) { return memberRecord(call.player, slot); }));
}

void cards(Call& call) {
    call.reply.set("card", cardList(call.player, kindAskedFor(call)));
}

void feedCandidates(Call& call) {
    const Kind kind = kindAskedFor(call);
    std::vector<Card> spare = call.player.cards;
    std::erase_if(spare, [&](const Card& card) { return card.kind() != kind || call.player.inUse(card); });
    std::ranges::stable_sort(spare, {}, &Card::grade);
    const auto listed = [&](const Card& card) { return listedCard(call.player, card); };
    call.reply.set("cardeat", {{"a", static_cast<int>(kind)}, {"ts", listOf(spare, listed)}});
}

// The gear stays with the slot and passes to the new character.
void placeCharacter(Call& call) {
    const int position = call.request.number("c");
    require(position <= call.player.unlockedSlots(), "这个位置还没有解锁。");
    TeamSlot& slot = requireNth(call.player.team, position, kNoSuchPlace);
    slot.character = freeCard(call, "a", Kind::Character).id;
    reportChange(call, slot, Kind::Character);
}

void equip(Call& call) {
    TeamSlot& slot = slotHolding(call.player, call.request.number("a"));
    const Card& card = freeCard(call, "c", Kind::Equipment);
    require(card.equipmentSlot() == call.request.number("e"), "这件装备不能放在这个位置。");
    slot.equipment.at(card.equipmentSlot() - 1) = card.id;
    reportChange(call, slot, Kind::Equipment);
}

void teachSkill(Call& call) {
    TeamSlot& slot = slotHolding(call.player, call.request.number("a"));
    requireNth(slot.skills, call.request.number("e"), kNoSuchPlace) = freeCard(call, "c", Kind::Skill).id;
    reportChange(call, slot, Kind::Skill);
}

void unload(Call& call) {
    const Card& card = call.player.card(call.request.number("a"));
    require(card.kind() != Kind::Character, "出战人物只能更换，不能卸下。");
    TeamSlot& slot = slotHolding(call.player, card.id);
    std::ranges::replace(slot.equipment, card.id, 0);
    std::ranges::replace(slot.skills, card.id, 0);
    reportChange(call, slot, card.kind());
}

}  // namespace

Wire teamBar(const Player& player) {
    std::vector<int> characters;
    for (const TeamSlot& slot : player.team) {
        characters.push_back(slot.character);
    }
    const auto tile = [&](int id) { return id == 0 ? Wire("") : cardTile(player.card(id)); };
    return {{"s", joined(characters)}, {"n", player.unlockedSlots()}, {"ts", listOf(characters, tile)}};
}

Routes teamRoutes() {
    return {{"team", team},         {"card", cards}, {"cardeat", feedCandidates},
            {"e1", placeCharacter}, {"e3", equip},   {"e4", teachSkill},
            {"e5", unload}};
}

}  // namespace standin
