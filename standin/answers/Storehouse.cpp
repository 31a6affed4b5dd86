#include "standin/answers/Areas.h"

namespace standin {
namespace {

Wire bagRecord(const Player& player, Bag bag) {
    Wire::List items;
    for (const auto& [id, count] : player.items) {
        const ItemDesign item = catalogue().item(id);
        if (item.bag != bag) continue;
        items.push_back(
            {{"i", id}, {"m", count}, {"n", item.name}, {"d", item.description}, {"s", item.silver}});
    }
    return {{"type", static_cast<int>(bag)}, {"ts", items}};
}

Bag bagAskedFor(const Call& call) {
    const auto bag = static_cast<Bag>(call.request.number("a"));
    require(bag == Bag::Gifts || bag == Bag::Materials || bag == Bag::Runes || bag == Bag::Fragments,
            "没有这类物品。");
    return bag;
}

void bag(Call& call) {
    call.reply.set("bag", bagRecord(call.player, bagAskedFor(call)));
}

void useGift(Call& call) {
    const ItemDesign item = catalogue().item(call.request.number("a"));
    require(item.bag == Bag::Gifts, "这件物品不能直接使用。");
    call.player.pay({.items = {{item.id, 1}}});
    call.award(item.contents);
    call.did(Deed::UseGift);
    call.reply.set("bag", bagRecord(call.player, item.bag));
}

void sell(Call& call) {
    const ItemDesign item = catalogue().item(call.request.number("a"));
    const int count = call.request.number("c");
    require(count > 0, "出售数量不正确。");
    call.player.pay({.items = {{item.id, count}}});
    call.grant({.silver = count * item.silver});
    call.reply.set("bag", bagRecord(call.player, item.bag));
    call.toast(concat("出售成功，获得", count * item.silver, "银币。"));
}

void goldShop(Call& call) {
    const Bag bag = bagAskedFor(call);
    Wire::List goods;
    for (const ItemDesign& item : catalogue().items) {
        if (item.bag != bag || item.gold == 0) continue;
        goods.push_back({{"i", item.id}, {"n", item.name}, {"g", item.gold}, {"d", item.description}});
    }
    call.reply.set("marketd", {{"t", static_cast<int>(bag)}, {"ts", goods}});
}

void buy(Call& call) {
    const ItemDesign item = catalogue().item(call.request.number("a"));
    require(item.gold > 0, "这件物品不出售。");
    call.player.pay({.gold = item.gold});
    call.grant({.items = {{item.id, 1}}});
    call.toast("购买成功，" + item.name + "已放入仓库。");
}

}  // namespace

Routes storehouseRoutes() {
    return {{"bag", bag}, {"a2", useGift}, {"a3", sell}, {"marketd", goldShop}, {"a1", buy}};
}

}  // namespace standin
