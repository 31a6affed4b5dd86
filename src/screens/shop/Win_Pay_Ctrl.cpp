/*
 * Draws the top-up window in two halves, the award on the left and the price tiers on the right,
 * both from rt.oPayratio. update() rebuilds the two halves, then the navigation bar, and ends with
 * Purchase::prepare(). A tap on a tile hands its tier to buy(), which starts the purchase and
 * opens the chooser if there are payment methods to choose from. Claiming the award and paying by
 * prepaid card leave through requests of their own.
 */
#include "screens/shop/Win_Pay_Ctrl.h"

#include <cmath>

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/pay/Purchase.h"
#include "core/records/Pending.h"
#include "core/records/Player.h"
#include "core/sdk/StorePlatform.h"
#include "toolkit/DragList.h"
#include "toolkit/Grid.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr Rect kAwardWell{40, 402, 340, 58};
constexpr Point kClaimPlace{139, 462};

constexpr int kVisibleRows = 2, kTilePictures = 6, kMaxTiers = 60;
constexpr Grid kGrid{3, {163, 172}};
constexpr double kTileWidth = 158;
constexpr Point kGridPlace{438, 86}, kFooterPlace{438, 434};

// Writes how much gold one unit of the price buys: 60 gold at a price of 6 gives 1:10. A number of
// more than ten characters is drawn at size 11 instead of 15, and 3 units lower.
void addRatio(MC& tile, const PayTier& tier) {
    constexpr std::size_t kLongestInFullSize = 10;
    // A price of zero or less gets no ratio, which also keeps the division below from having a
    // zero divisor.
    if (!isPositive(tier.price())) return;
    const double ratio = tier.gold().toNumber() / tier.price().toNumber();
    if (!std::isfinite(ratio)) return;
    const std::string digits = Value(ratio).text();
    const bool isLong = digits.size() > kLongestInFullSize;
    addText(tile, Align::Center, {0, isLong ? 142.0 : 139.0, kTileWidth, 22}, "比例 1:" + digits,
            isLong ? 11 : 15, kGold);
}

}  // namespace

void Win_Pay_Ctrl::addFrame() {
    addPicture(*this, "bg.winboardsmall", {20, 60});
    addPicture(*this, "bg.winboardmiddle", {410, 60});
    add(FuncGame::getBackFlowerBig(rt, FlowerLayout::TopUp));
}

void Win_Pay_Ctrl::update() {
    updateAward();
    updateTiers();
    nav.update();
    Purchase::prepare(rt);
}

void Win_Pay_Ctrl::updateAward() {
    MC& panel = award_MC.rebuild();
    const PayRatio ratio{rt.oPayratio};
    if (rt.gameDevice == "android") {
        addPicture(panel, "login.titleiconqq", {30, 16});
        addText(panel, Align::Left, {70, 18, 330, 30}, "客服QQ：" + rt.build.serviceQq, 20);
    }
    addText(panel, Align::Center, {110, 86, 200, 32}, "已累计充值", 22);
    addText(panel, Align::Center, {70, 118, 280, 40}, ratio.goldToppedUp().text() + "金币", 28, kGold);
    addPicture(panel, "bg.payshowcase", {80, 166});
    // The award and the large card share the space below the showcase picture, so the card is
    // added just when there is no award.
    if (ratio.hasAward()) return addAward(panel, ratio);
    panel.addStretched(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, FuncGame::kMaid),
                       {126, 220, 168, 256});
}

void Win_Pay_Ctrl::addAward(MC& panel, const PayRatio& ratio) {
    const CardRecord card = ratio.awardCard();
    Func::click(panel.add(FuncGame::getCardSmall(rt, card.linkKind(), card.faceWithGrowth()), {141, 200}),
                [this, card] { Open::cardDetail(rt, *this, card.linkKind(), card.value()); });

    addPicture(panel, "bg.payawardwell", kAwardWell.origin());
    const Label text = FuncText::getTextFieldC(kAwardWell, ratio.awardText(), kWhite, 18);
    text->setLeading(5);
    panel.add(Func::fmtTxtWithSpecialChar2(text, {U'≮', U'≯'}, {.colour = card.quality().colour()}));
    // The height is read after the leading and the colours are set, as it depends on the finished
    // text. Text 38 high in the 58 high well starts (58 - 38) / 2 - 1 = 9 below the well's top.
    // Text taller than the well starts at its top, because max() stops the offset from going
    // negative.
    text->setY(kAwardWell.y + std::max(0.0, (kAwardWell.height - text->textHeight()) / 2 - 1));

    FuncGame::addButtonSmall(panel, kClaimPlace, ButtonStyle::Confirm, "领取",
                             [this] { FuncSetData::sendAction(rt, Query::key("g2"), 1); });
    // The cover has to come after the button, at the same place, to lie over it.
    if (!ratio.isAwardDue()) FuncGame::coverButtonSmall(panel, kClaimPlace);
}

void Win_Pay_Ctrl::updateTiers() {
    MC& panel = tiers_MC.rebuild();
    addPicture(panel, "bg.paybanner", {410, 6});
    addText(panel, Align::Center, {440, 13, 480, 32}, bannerText(), 22, kGold);

    MC& board = panel.addGroup(kGridPlace);
    // The mask is 3 * 163 = 489 wide and 2 * 172 = 344 high, so two rows show. The tiles are in a
    // group inside the board, so that a drag moves them while the mask stays in place.
    board.setMask({0, 0, kGrid.columns * kGrid.pitch.x, kVisibleRows * kGrid.pitch.y});
    MC& grid = board.addGroup();
    const Value tiers = PayRatio{rt.oPayratio}.tiers();
    const int count = std::min(tiers.size(), kMaxTiers);
    for (int index = 0; index < count; ++index) {
        const PayTier tier{tiers[index]};
        Func::click(grid.add(tierTile(tier, index + 1), kGrid.place(index)), [this, tier] { buy(tier); });
    }
    Func::drag(grid, Func::scrollRows(kGrid.rowsFor(count), kVisibleRows, kGrid.pitch.y));
    addCardPayment(panel);
}

// The first top-up offer goes before any VIP line. With no gold missing the highest level is taken
// as reached; otherwise, at VIP 3 with 500 missing, the line asks for 500 more gold to reach VIP
// 4.
std::string Win_Pay_Ctrl::bannerText() const {
    if (Pending{rt.oCph}.has(Pending::FirstTopUp)) return "首次充值，充1送2，仅限一次。";
    const Value vip = Player{rt.oCub}.vipLevel(), missing = PayRatio{rt.oPayratio}.goldToNextVip();
    if (!isPositive(missing)) return "您已达到当前最高级别VIP" + vip.text() + "。";
    return "再充值" + missing.text() + "金币，升级为VIP" + std::to_string(vip.toLong() + 1) + "。";
}

View Win_Pay_Ctrl::tierTile(const PayTier& tier, int position) const {
    View tile = makeView();
    // Positions count from 1. Tiles after the sixth repeat the sixth picture, as btn.btnpay07 is
    // the prepaid card button.
    addPicture(*tile, "btn.btnpay0" + std::to_string(std::min(position, kTilePictures)));
    addText(*tile, Align::Center, {0, 92, kTileWidth, 50},
            rt.platform->priceText(tier) + "\n" + tier.gold().text() + "金币", 18);
    addRatio(*tile, tier);
    return tile;
}

void Win_Pay_Ctrl::addCardPayment(MC& panel) {
    if (!rt.platform->takesPrepaidCards()) {
        addPicture(panel, "bg.paybg01", kFooterPlace);
        return;
    }
    MC& button = FuncGame::addPictureButton(panel, kFooterPlace, "btn.btnpay07", [this] { openCardForm(); });
    addText(button, Align::Center, {112, 27, 320, 32}, "使用充值卡的小主 请点击这里", 22);
}

void Win_Pay_Ctrl::buy(const PayTier& tier) {
    const PayOffer offer = Purchase::start(rt, tier);
    if (!offer.methods.empty()) chooser.show(offer, tier);
}

void Win_Pay_Ctrl::openCardForm() {
    // The button is shown on takesPrepaidCards() alone, so the tap is also checked against
    // sellsGold().
    if (!rt.platform->sellsGold()) return;
    rt.updateWinPayszf();
    FuncSetData::getData(rt, {.action = "payszf"});
}
