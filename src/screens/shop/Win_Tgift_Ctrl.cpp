/*
 * Draws the keep gift window from the root's current gift data. The frame is drawn apart from
 * three layers that hold the clock line, the rewards and the button; each update method rebuilds
 * its own layer and reads the gift afresh, so one can run without the others. Whether the gift is
 * open or has expired is worked out by the same two helpers for the clock line and the button,
 * which keeps the text and the action in agreement.
 */
#include "screens/shop/Win_Tgift_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/KeepGift.h"
#include "screens/common/Backboard.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/RewardLists.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr int kTilesPerRow = 4;
constexpr double kTilePitch = 190, kTileWidth = 136;
constexpr Point kButtonPlace{790, 555};

bool isOpen(const Main& rt) {
    return rt.currentMainInfoKeepGiftTime <= 0;
}

bool hasExpired(const Main& rt) {
    const KeepGift gift{rt.oTgift};
    // A gift that is still counting down to its opening never counts as expired, whatever its
    // claim time says.
    return gift.canExpire() && isOpen(rt) && gift.secondsToClaim() <= 0;
}

std::string clockLine(const Main& rt) {
    const KeepGift gift{rt.oTgift};
    if (hasExpired(rt)) return "礼包开启时间已超时，解锁需要花费{" + gift.unlockPrice().text() + "金币}。";
    const auto clock = [](std::int64_t seconds) { return "{[" + Func::fmtTimeHHMMSS(seconds) + "]}"; };
    // Two clocks share this place: the time left to claim once an expiring gift is open, otherwise
    // the time until it opens. The braces mark the span to highlight, and the square brackets are
    // shown with the time.
    const std::string countdown = gift.canExpire() && isOpen(rt)
                                      ? "距离过期时间" + clock(gift.secondsToClaim())
                                      : "距离可开启时间" + clock(rt.currentMainInfoKeepGiftTime);
    return gift.name() + "　" + countdown + (gift.canExpire() ? "　请在开启后24小时内领取" : "");
}

}  // namespace

void Win_Tgift_Ctrl::addFrame() {
    addBackboard(*this, rt);
    add(FuncGame::getResourceById(rt, "bg.boardview10"), {35, 35});
    addPicture(*this, "bg.backshade01", {130, 100});
    addPicture(*this, "bg.backshade02", {130, 42});
    add(FuncGame::getBackFlowerBig(rt, FlowerLayout::KeepGift));
    addPicture(*this, "bg.paybg05", {35, 471});
}

void Win_Tgift_Ctrl::update() {
    updateInfo();
    updateList();
    updateGetBtn();
}

void Win_Tgift_Ctrl::updateInfo() {
    addMarkedText(info_MC.rebuild(), Align::Center, {45, 486, 870, 36}, clockLine(rt), 24);
}

void Win_Tgift_Ctrl::updateList() {
    MC& contents = list_MC.rebuild();
    const KeepGift gift{rt.oTgift};
    contents.add(FuncGame::getGoldBar(gift.gold()), {195, 49});
    contents.add(FuncGame::getSilverBar(gift.silver()), {395, 49});
    contents.add(FuncGame::getCoinm(rt, gift.greenTokens()), {595, 49});

    const int tiles = gift.cards().size() + gift.items().size();
    const int columns = std::clamp(tiles, 1, kTilesPerRow);
    // Centres the first row. Three tiles span 136 + 2 * 190 = 516, and half of what remains of the
    // layout's width is the left margin. Above four tiles the width stays that of four columns and
    // the list starts higher, at 103, to leave room for further rows.
    const Point place{(kLayout.width - kTileWidth - kTilePitch * (columns - 1)) / 2,
                      tiles > kTilesPerRow ? 103.0 : 190.0};
    contents.add(FuncGame::getGiftList(rt, gift.rewards()), place);
}

void Win_Tgift_Ctrl::updateGetBtn() {
    MC& corner = btn_MC.rebuild();
    const KeepGift gift{rt.oTgift};
    // The layer has been rebuilt by now, so without a gift the corner is left empty.
    if (!gift) return;
    const bool isLocked = hasExpired(rt);
    Query query = Query::key("i8").add("a", gift.stage());
    if (isLocked) query.add("c", 1);
    // The query is captured by value, because the click comes long after this method has returned.
    const auto claim = [&root = rt, query] { FuncSetData::sendAction(root, query, 1); };
    if (isLocked) {
        FuncGame::addButtonSmall(corner, kButtonPlace, ButtonStyle::Confirm, "解锁", [this, gift, claim] {
            FuncConfirm::addConfirmMC(rt, "确 认",
                                      "您确认要消耗" + gift.unlockPrice().text() + "金币解锁领取吗？", claim);
        });
    } else {
        FuncGame::addButtonSmall(corner, kButtonPlace, ButtonStyle::Confirm, "领取", claim);
    }
    // The cover goes on after the button so that it lies over it.
    if (!isOpen(rt)) FuncGame::coverButtonSmall(corner, kButtonPlace);
}
