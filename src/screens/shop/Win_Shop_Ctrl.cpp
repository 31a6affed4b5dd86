/*
 * Shows the goods of the chosen tab in a grid and sells them through a confirmation dialog. The
 * choice is held in rt by two numbers: currentShopNavType lights the tab, and currentShopType
 * picks the goods. chooseTab() sets both before it redraws or asks for the goods.
 */
#include "screens/shop/Win_Shop_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/ShopItem.h"
#include "screens/common/BottomTabs.h"
#include "screens/common/PlayerCounters.h"
#include "screens/common/TileGrid.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr TileGrid::Layout kGrid{"bg.winboardshopMC", {105, 93}, {12, 16}, 5, {150, 185}};

struct Tab {
    int number;
    const char* caption;
    int shopType;
};
// Tab number and shop type are not the same thing: the third tab shows type 4.
constexpr Tab kTabs[] = {{1, "礼包", 1}, {2, "材料", 2}, {3, "符文", 4}};

Value goodsOnShow(const Main& rt) {
    // Shop types count from 1 and the list from 0, so type 4 reads index 3.
    return rt.oShop[rt.currentShopType - 1];
}

}  // namespace

void Win_Shop_Ctrl::addFrame() {
    addPicture(*this, "title.titleshop", {400, 4});
    addPicture(*this, "bg.winboardbig", {20, 60});
}

void Win_Shop_Ctrl::update() {
    updateNav();
    updateItems();
    updateMoney();
}

void Win_Shop_Ctrl::updateMoney() {
    addMoneyBars(money.rebuild({25, 14}), rt);
}

void Win_Shop_Ctrl::updateNav() {
    MC& row = nav.rebuild();
    for (const Tab& tab : kTabs) {
        BottomTabs::add(row, tab.number - 1, tab.caption, tab.number == rt.currentShopNavType,
                        [this, tab] { chooseTab(tab.number, tab.shopType); });
    }
}

void Win_Shop_Ctrl::updateItems() {
    MC& panel = items.rebuild();
    const Value goods = goodsOnShow(rt);
    if (!goods) return;
    TileGrid::addTo(panel, kGrid, goods, [this](const Value& entry) {
        const ShopItem item{entry};
        View tile = FuncGame::getShopBig(rt, Currency::Gold, item.id(), item.name(), item.price());
        Func::click(*tile, [this, item] { offer(item); });
        return tile;
    });
}

void Win_Shop_Ctrl::chooseTab(int tab, int shopType) {
    rt.currentShopNavType = tab;
    rt.currentShopType = shopType;
    // Goods already held are shown without a request. Otherwise the request goes out and nothing
    // is redrawn here.
    if (goodsOnShow(rt)) return update();
    FuncSetData::getData(rt, {.action = "marketd", .query = Query().add("a", shopType)});
}

void Win_Shop_Ctrl::offer(const ShopItem& item) {
    const Request purchase{
        .action = "items", .query = Query::key("a1").add("a", item.id()).add("c", 1), .code = 1};
    // The callback captures rt and its own copy of the request instead of this window, so it does
    // not need the window to be still there.
    FuncConfirm::addConfirmShopMC(
        rt, "购 买", {FuncGame::getItemSmall(rt, {.id = item.id()}), item.name(), item.description()},
        item.price(), [&root = rt, purchase] { FuncSetData::getData(root, purchase); });
}
