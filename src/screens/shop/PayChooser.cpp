/*
 * Lets the player pick a payment method for the chosen tier. `show` clears the panel and builds
 * one of two layouts, a full board over the window or a small panel on a dark cover. Both use
 * `addMethods`, whose buttons create the order, and `addReturn`, which empties the panel again.
 */
#include "screens/shop/PayChooser.h"

#include "core/Main.h"
#include "core/pay/Orders.h"
#include "core/window/Win_Ctrl.h"
#include "screens/common/Backboard.h"
#include "toolkit/views/Backdrop.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr double kPanelWidth = 690, kMethodWidth = 130;
// Reaches from -160 to 1120 across and from -64 to 553 down, so what lies below 553 stays
// uncovered.
constexpr Rect kAboveTabs{-160, -64, 1280, 617};

void addLine(MC& view, const Rect& box, const std::string& text) {
    addMarkedText(view, Align::Center, box, text, 24);
}

}  // namespace

void PayChooser::show(const PayOffer& offer, const PayTier& tier) {
    panel.clear();
    if (offer.chooser == PayOffer::Chooser::Panel) return showAsPanel(offer, tier);
    // Takes every chooser other than `Panel`.
    showOverWindow(offer, tier);
}

void PayChooser::showOverWindow(const PayOffer& offer, const PayTier& tier) {
    MC& view = panel.rebuild();
    view.add(FuncGame::getBackdrop());
    addBackboard(view, rt);
    view.add(FuncGame::getBackFlowerBig(rt, FlowerLayout::Activity));
    addPicture(view, "title.paymethods", {300, 70});

    MC& row = view.addGroup({72, 185});
    const double left = (kPanelWidth - kMethodWidth * std::ssize(offer.methods) - 5) / 2;
    addMethods(row.addGroup({left, 0}), 180, offer, tier);
    addPicture(view, "bg.winboardline", {240, 410});
    addLine(view, {130, 436, 700, 36},
            "您已选择充值：{" + tier.gold().text() + "金币}  请从上方选择充值入口继续");
    addReturn(view, Win_Ctrl::kReturnPlace);
}

void PayChooser::showAsPanel(const PayOffer& offer, const PayTier& tier) {
    MC& cover = panel.rebuild();
    cover.addStretched(FuncRes::getResByName("icon.iconbgblack"), kAboveTabs);
    // Places below count from this group: the method row at (205, 100) lies at (340, 205) on the
    // cover.
    MC& view = cover.addGroup({135, 105});
    addPicture(view, "bg.paychooser");
    addLine(view, {30, 36, 630, 36}, "请选择支付方式，您当前选择充值：{" + tier.gold().text() + "金币}");
    addMethods(view.addGroup({205, 100}), 150, offer, tier);
    addReturn(view, {274, 300});
}

void PayChooser::addMethods(MC& row, double pitch, const PayOffer& offer, const PayTier& tier) {
    Point place;
    for (const PayMethod& method : offer.methods) {
        // The tap keeps copies of the method and the tier, because the caller's references need
        // not last until then.
        MC& button = FuncGame::addPictureButton(row, place, method.picture,
                                                [this, method, tier] { Orders::create(rt, method, tier); });
        addText(button, Align::Center, {0, 114, kMethodWidth, 54}, method.caption, 20);
        // The step belongs to the layout: at 150 the buttons stand at 0, 150 and 300.
        place.x += pitch;
    }
}

void PayChooser::addReturn(MC& view, Point place) {
    // Clears just the chooser and leaves the window underneath as it was.
    FuncGame::addButtonSmall(view, place, ButtonStyle::Return, "返回", [this] { panel.clear(); });
}
