/*
 * Draws the supplier's goods as tiles beneath the money counters and turns a tap on one into a
 * dialog for exchanging it. update() rebuilds both layers from rt, while updateMoney() can refresh
 * the counters alone and leave the grid standing. A confirmed exchange is sent with the goods' id
 * and the count.
 */
#include "screens/cards/Win_Supplier_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Goods.h"
#include "platform/io/Log.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/PlayerCounters.h"
#include "screens/common/TileGrid.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"

using namespace FuncGame;

namespace {

constexpr TileGrid::Layout kGrid{"bg.boardshade01MC", {42, 88}, {12, 12}, 6, {145, 220}, 1};
constexpr const char* kTokenSources =
    "绿头牌：通过[除妖]首次可获得一个，开启装备可获得一个；[宗府]征讨每个boss每天一个；[任务]"
    "三星通关有几率掉落。";

// Drops goods that addWare could not picture: its switch has no default, so such a tile would show
// a price and nothing else. One warning is logged for a list, however many entries go.
Value knownGoods(const Value& all) {
    Value::List known = all.items();
    if (std::erase_if(known, [](const Value& goods) { return !Goods{goods}.hasKnownType(); }) > 0) {
        Log::warning("The supplier offers goods of an unknown type; they are left out");
    }
    return Value::list(std::move(known));
}

void addWare(MC& tile, const Main& rt, const Goods& goods) {
    const ItemFace item{.id = goods.itemId(), .name = goods.name()};
    switch (goods.type()) {
        case Goods::Type::ItemForTokens:
        case Goods::Type::Item: tile.add(getItemBig(rt, item)); break;
        case Goods::Type::Fragment: tile.add(getItemChipBig(rt, item), {0, 5}); break;
        case Goods::Type::Card:
            tile.add(getCardSmall(rt, goods.cardKind(), goods.cardFace()), {-5, -5});
            break;
    }
}

/// The dialog's tile is the smaller, without the name that stands beside it.
View offerTile(const Main& rt, const Goods& goods) {
    const ItemFace item{.id = goods.itemId()};
    switch (goods.type()) {
        case Goods::Type::Fragment: return getItemChip(rt, item);
        case Goods::Type::Card: {
            CardFace card = goods.cardFace();
            // Blanks the name on the local face only; the item face above likewise leaves its name
            // unset.
            card.name = {};
            return getCardInfoSmall(rt, goods.cardKind(), card);
        }
        default: return getItemSmall(rt, item);
    }
}

}  // namespace

void Win_Supplier_Ctrl::addFrame() {
    CardWindowParts::addMarketBoard(*this, rt, "bg.boardview10", {35, 35});
    Pieces::addText(*this, Align::Left, {250, 568, 620, 56}, kTokenSources, 18);
}

void Win_Supplier_Ctrl::update() {
    MC& view = grid.rebuild();
    // With no goods record yet the grid stays empty, but the money is still drawn.
    if (rt.oSupplier) {
        TileGrid::addTo(view, kGrid, knownGoods(Goods::listOf(rt.oSupplier)),
                        [this](const Value& goods) { return goodsTile(Goods{goods}); });
    }
    updateMoney();
}

void Win_Supplier_Ctrl::updateMoney() {
    MC& view = money.rebuild({215, 42});
    addMoneyBars(view, rt);
    // Continues the spacing of the bars before it: gold at 0, silver at 180, tokens at 360.
    view.add(getCoinm(rt, Player{rt.oCub}.greenTokens()), {360, 0});
}

View Win_Supplier_Ctrl::goodsTile(const Goods& goods) {
    View tile = makeView();
    addWare(*tile, rt, goods);
    tile->add(getShopCoin(goods.currency(), goods.price()), {0, 31});
    // Captures the goods by value, because the reference points to a temporary made in update()
    // that is gone by the time of a tap.
    Func::click(*tile, [this, goods] { offer(goods); });
    return tile;
}

void Win_Supplier_Ctrl::offer(const Goods& goods) {
    const auto exchanging = [&](int count) {
        // The action may run long after this function returns, so it owns its finished query and
        // refers only to rt, not to this window.
        return [&rt = rt, query = Query::key("f2").add("a", goods.id()).add("c", count)] {
            FuncSetData::sendAction(rt, query, 1, "兑换商铺物品f2");
        };
    };
    // The two actions differ only in the count sent as "c", 1 or 10.
    FuncConfirm::addConfirmSupplierMC(rt, "兑 换", {offerTile(rt, goods), goods.name(), goods.description()},
                                      goods.currency(), goods.price(), exchanging(1), exchanging(10));
}
