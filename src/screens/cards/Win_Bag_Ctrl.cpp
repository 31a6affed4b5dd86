/*
 * Shows the items of one bag, with tabs for the open bags and the money counters. switchTo records
 * the chosen bag in the root, then draws it at once or requests it. Tapping a tile opens a dialog
 * whose buttons send a request prepared by sending.
 */
#include "screens/cards/Win_Bag_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Bag.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/cards/StoreBags.h"
#include "screens/common/BottomTabs.h"
#include "screens/common/TileGrid.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr TileGrid::Layout kGrid{"bg.winboardBMC", {98, 115}, {18, 12}, 5, {150, 185}};

struct ItemAction {
    const char* key;
    int code;
    const char* title;
};
constexpr ItemAction kUse{"a2", 2, "使用仓库物品:a2"}, kSell{"a3", 3, "出售仓库物品:a3"};

// The request is put together when the dialog opens, not when its button is tapped, so the count
// is the one the item had at that moment.
Func::Action sending(Main& rt, const ItemAction& action, const BagItem& item, const Value& count) {
    return [&rt, request = Request{"items", Query::key(action.key).add("a", item.id()).add("c", count),
                                   action.code, action.title}] { FuncSetData::getData(rt, request); };
}

}  // namespace

void Win_Bag_Ctrl::addFrame() {
    Pieces::addTitledBoard(*this, "title.titlebag", "bg.winboardbig");
}

void Win_Bag_Ctrl::update() {
    updateTabs();
    MC& view = grid.rebuild();
    // While the bag has not arrived, the tabs and the money are still drawn and the grid stays
    // empty.
    if (const Value items = rt.oBag[Bag::indexOf(rt.currentBagType)]) {
        TileGrid::addTo(view, kGrid, items, [this](const Value& item) { return itemTile(BagItem{item}); });
    }
    CardWindowParts::addMoneyCounters(money.rebuild(), rt);
}

void Win_Bag_Ctrl::updateTabs() {
    MC& bar = tabs.rebuild();
    for (const StoreBag& bag : kStoreBags) {
        if (!bag.isOpen(LevelGates{rt})) continue;
        // The tab takes the bag's fixed position, so a closed bag does not shift the others. Nav
        // types count from 1: position 2 is selected when currentBagNavType is 3.
        BottomTabs::add(bar, bag.position, bag.keeper.caption, bag.position + 1 == rt.currentBagNavType,
                        [this, &bag] { switchTo(bag); });
    }
}

void Win_Bag_Ctrl::switchTo(const StoreBag& bag) {
    // The old tiles must go before the type changes. They look at currentBagType when tapped, so a
    // gift left on screen during the request would be offered for sale.
    grid.clear();
    rt.currentBagType = bag.type;
    rt.currentBagNavType = bag.position + 1;
    if (rt.oBag[Bag::indexOf(bag.type)]) return update();
    FuncSetData::getData(rt, {.action = "bag", .query = Query().add("a", bag.type), .title = "获取仓库数据"});
}

View Win_Bag_Ctrl::itemTile(const BagItem& item) {
    const ItemFace face{item.id(), item.count(), item.name()};
    View tile = rt.currentBagType == kFragmentKind ? FuncGame::getItemChipBig(rt, face)
                                                   : FuncGame::getItemBig(rt, face);
    // The item is copied into the action, because the parameter refers to a temporary that is gone
    // once the tile is built.
    Func::click(*tile, [this, item] {
        rt.currentBagType == StoreBag::kGiftType ? offerToUse(item) : offerToSell(item);
    });
    return tile;
}

Offered Win_Bag_Ctrl::offered(const BagItem& item) const {
    const ItemFace face{.id = item.id()};
    View tile = rt.currentBagType == kFragmentKind ? FuncGame::getItemChip(rt, face)
                                                   : FuncGame::getItemSmall(rt, face);
    return {tile, item.name(), item.description()};
}

void Win_Bag_Ctrl::offerToUse(const BagItem& item) {
    FuncConfirm::addConfirmBagMC(rt, BagMode::Use, "使 用", offered(item), {}, sending(rt, kUse, item, 1));
}

void Win_Bag_Ctrl::offerToSell(const BagItem& item) {
    // Two actions are handed over, one selling a single piece and one the whole stack.
    FuncConfirm::addConfirmBagMC(rt, BagMode::Sell, "宝 贝", offered(item), item.salePrice(),
                                 sending(rt, kSell, item, 1), sending(rt, kSell, item, item.count()));
}
