/*
 * Builds the modal dialogs on the root's single confirm layer. Each dialog starts with a panel
 * from openPanel, fills in its text and pictures, and ends with a centred row of buttons. The
 * three offers about one thing share openOffer and differ in question, captions and actions. Apart
 * from the version notice, the dialogs pass their buttons through addClosingButtons, which wraps
 * each action so that the dialog goes away after it.
 */
#include "toolkit/Dialogs.h"

#include "toolkit/RootBase.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Size kPanel{620, 400};
constexpr double kButtonTop = 310;

/// A button. The weighty one is the big one.
struct Choice {
    ButtonStyle style;
    const char* caption;
    Func::Action action;
};

/// The middle of the three dialogs that are about one thing.
struct Offer {
    // A reference to the caller's object, so an Offer must not be kept beyond the call that draws
    // it. The button closures do not hold on to it.
    const Offered& thing;
    Label description;
    std::string question;
};

// Returns the panel, whose parent is the holder with the backdrop. addClosingButtons relies on
// that nesting: removing the panel's parent takes the backdrop away too. The panel's corner lies
// 310 left of and 200 above the layout's centre, half of its 620 by 400.
MC& openPanel(RootBase& rt, const std::string& title) {
    MC& holder = rt.updateConfirm();
    addPicture(holder, "bg.winbg", {-480, -220});
    MC& panel = holder.addGroup(kLayout.centre() - Point{kPanel.width, kPanel.height} * 0.5);
    addPicture(panel, "bg.winboardcloudtoosmall");
    addText(panel, Align::Center, {0, 22, kPanel.width, 40}, title, 26);
    return panel;
}

void addButtons(MC& panel, const std::vector<Choice>& choices) {
    // Three buttons, one of them possibly big, need the narrow gap to fit the panel; one or two
    // are spread wider.
    const double gap = choices.size() > 2 ? 20 : 100;
    MC& row = panel.addGroup();
    double x = 0;
    for (const Choice& choice : choices) {
        const auto add =
            choice.style == ButtonStyle::Weighty ? FuncGame::addButtonBig : FuncGame::addButtonSmall;
        // Each button starts where the last one ended plus the gap, since big and small ones
        // differ in width.
        x += add(row, {x, 0}, choice.style, choice.caption, choice.action).width() + gap;
    }
    // The row can be centred only now, when its buttons have given it a width. A row 400 wide
    // would start at (620 - 400) / 2 = 110.
    row.setPosition({(kPanel.width - row.width()) / 2, kButtonTop});
}

/// Adds "返回" and then `choices`, all of which close the dialog.
void addClosingButtons(MC& panel, std::vector<Choice> choices) {
    // Inserted in front, so the way back is the leftmost button. Its action is empty, which the
    // wrapper below allows for.
    choices.insert(choices.begin(), {ButtonStyle::Return, "返回", {}});
    for (Choice& choice : choices) {
        // Its own holder rather than the root's, which the action may have filled with the next dialog.
        choice.action = [action = std::move(choice.action), holder = Ref<Container>(*panel.parent())] {
            // The action runs while its own dialog is still there. If it opens another dialog, the
            // captured holder still refers to the old one, so the new one stays open.
            if (action) action();
            Func::rm(holder.get());
        };
    }
    addButtons(panel, choices);
}

void addMessage(MC& panel, const Rect& box, const std::string& message) {
    addMarkedText(panel, Align::Left, box, message, 20, kWhite, kYellow);
}

Label describe(const Value& description) {
    return FuncText::getTextField({210, 116, 360, 136}, description, kWhite, 18);
}

void openOffer(RootBase& rt, const std::string& title, const Offer& offer, std::vector<Choice> choices) {
    MC& panel = openPanel(rt, title);
    // The frame goes first, since a card's badge and stars reach out over it.
    addPicture(panel, "bg.winconfirmbga", {60, 84});
    // The tile sits 8 inside the frame's corner at (60, 84).
    panel.add(offer.thing.tile, {68, 92});
    addText(panel, Align::Center, {60, 212, 126, 30}, "x1", 18);
    addText(panel, Align::Center, {210, 78, 360, 36}, offer.thing.name, 24, kGold);
    panel.add(offer.description);
    addMarkedText(panel, Align::Center, {30, 258, 560, 50}, offer.question, 18, kWhite, kYellow);
    addClosingButtons(panel, std::move(choices));
}

// Puts the text in the braces that addMarkedText highlights, so a price of 50 becomes "{50}".
std::string marked(const Value& text) {
    return "{" + text.text() + "}";
}

std::string markedOne(const Value& name) {
    return marked(name.text() + "x1");
}

}  // namespace

void FuncConfirm::addConfirmMC(RootBase& rt, const std::string& title, const std::string& message,
                               Func::Action action) {
    MC& panel = openPanel(rt, title);
    addPicture(panel, "bg.winconfirmbgc", {40, 76});
    addMessage(panel, {56, 90, 328, 196}, message);
    panel.addStretched(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, FuncGame::kMaid),
                       {420, 60, 160, 240});
    addClosingButtons(panel, {{ButtonStyle::Confirm, "确认", std::move(action)}});
}

void FuncConfirm::addVersionMC(RootBase& rt, const std::string& title, const std::string& message,
                               Func::Action action) {
    MC& panel = openPanel(rt, title);
    addMessage(panel, {56, 90, 508, 210}, message);
    // Uses addButtons directly, so the action gets no closing wrapper and no return button is
    // added.
    addButtons(panel, {{ButtonStyle::Confirm, "确认", std::move(action)}});
}

void FuncConfirm::addConfirmSupplierMC(RootBase& rt, const std::string& title, const Offered& goods,
                                       Currency currency, const Value& price, Func::Action exchangeOne,
                                       Func::Action exchangeTen) {
    // Only the number is marked; the currency's name stays in the plain colour.
    const std::string cost = marked(price) + (currency == Currency::Coins ? " 个绿头牌" : " 金币");
    openOffer(rt, title,
              {goods, Func::highlight(describe(goods.description), kYellow),
               "确认花费 " + cost + "兑换 " + markedOne(goods.name) + " ?"},
              {{ButtonStyle::Weighty, "兑换十个", std::move(exchangeTen)},
               {ButtonStyle::Confirm, "兑换", std::move(exchangeOne)}});
}

void FuncConfirm::addConfirmBagMC(RootBase& rt, BagMode mode, const std::string& title, const Offered& item,
                                  const Value& salePrice, Func::Action action, Func::Action sellAll) {
    const std::string question = mode == BagMode::Use
                                     ? "确认使用" + marked(item.name) + "吗?"
                                     : "确认" + marked(salePrice) + "银币出售" + markedOne(item.name) + "吗?";
    std::vector<Choice> choices;
    // The order here is the order on screen: a sale shows return, sell all, sell. In use mode
    // sellAll is dropped, which leaves two buttons and the wide gap.
    if (mode == BagMode::Sell) choices.push_back({ButtonStyle::Weighty, "全部出售", std::move(sellAll)});
    choices.push_back({ButtonStyle::Confirm, mode == BagMode::Sell ? "出售" : "使用", std::move(action)});
    openOffer(rt, title, {item, describe(item.description), question}, std::move(choices));
}

void FuncConfirm::addConfirmShopMC(RootBase& rt, const std::string& title, const Offered& item,
                                   const Value& price, Func::Action buy) {
    openOffer(rt, title,
              {item, describe(item.description),
               "确认花费" + marked(price) + "金币购买" + markedOne(item.name) + "?"},
              {{ButtonStyle::Confirm, "购买", std::move(buy)}});
}
