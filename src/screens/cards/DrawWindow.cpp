/*
 * Shows up to three priced tiers side by side and sends the draw that the player picks. The
 * `Wares` passed in supply the texts, the pictures, the request key and the place of the offers in
 * the session state; they are kept by reference and must outlive the window. `update()` rebuilds
 * the whole content from that state, while `tickedTier` survives the rebuild and carries the
 * five-draw choice over to the request.
 */
#include "screens/cards/DrawWindow.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kRareTier = DrawWindow::kTiers - 1;
constexpr int kMostGrades = 18;
constexpr double kPanelWidth = 182, kBadgeWidth = 60;

ButtonStyle buttonStyleOf(int tierId) {
    return tierId == 1 ? ButtonStyle::Return : tierId == 2 ? ButtonStyle::Secondary : ButtonStyle::Confirm;
}

void addStarLine(MC& bar, const DrawTier& tier) {
    const Value stars = tier.stars();
    addPicture(bar, "icon.iconstar1", {22, 3});
    if (stars.size() == 0) return;
    // One number is a fixed amount, "x3"; two are a range, "x(3-5)". Entries after the second are
    // not read.
    addText(bar, Align::Left, {62, 2, 116, 30},
            stars.size() == 1 ? "x" + stars[0].text() : "x(" + stars[0].text() + "-" + stars[1].text() + ")",
            20);
}

void addPriceLine(MC& bar, const DrawTier& tier) {
    constexpr Point kPrice{60, 3};
    addPicture(bar, "icon.iconbless", {21, 2});
    // Gold and silver share one spot, so a tier is expected to cost only one of them.
    if (isPositive(tier.gold())) bar.add(FuncGame::getGoldm(tier.gold()), kPrice);
    if (isPositive(tier.silver())) bar.add(FuncGame::getSilverm(tier.silver()), kPrice);
}

}  // namespace

View DrawWindow::drawButton(int tierId) {
    return FuncGame::getButtonSmall(buttonStyleOf(tierId), "抽");
}

// Static, so a draw can also be asked for without an open window. A single draw leaves out "c"
// altogether.
void DrawWindow::requestDraw(Main& rt, const Wares& wares, int tierId, bool fiveTimes) {
    Query query = Query::key(wares.actionKey).add("a", tierId);
    if (fiveTimes) query.add("c", 1);
    FuncSetData::sendAction(rt, query, 1, wares.requestTitle);
}

void DrawWindow::addFrame() {
    CardWindowParts::addMarketBoard(*this, rt, "bg.boardview10", {35, 35});
}

void DrawWindow::update() {
    MC& view = content.rebuild();
    // The marks belong to the content just rebuilt, so the old list must go before the panels add
    // new ones.
    ticks.clear();
    addMoneyBars(view, rt, {305, 42});
    // The money bars are already drawn, so without offers they still show, alone.
    const DrawOffers offers{rt.*wares.offers};
    if (!offers) return;
    // A missing tier leaves a gap, since the other panels keep the place of their own position.
    for (int position = 0; position < kTiers; ++position) {
        if (const DrawTier tier = offers.tier(position))
            addPanel(view.addGroup(panelPlace(position)), position, tier);
    }
    addFooter(view, offers);
    // Every new mark has to be set once: this restores the earlier choice and hides the others.
    tick(tickedTier);
}

// `position` decides the place, the name and the discount badge; the tier's own id decides the
// picture, the button's style and the request.
void DrawWindow::addPanel(MC& panel, int position, const DrawTier& tier) {
    const auto picture = [this](const std::string& name) { return FuncGame::getResourceById(rt, name); };
    // The picture's margins overhang the column of controls.
    panel.add(picture("bg.marketbg01"), {-34, -6});
    MC& frame = addClip(panel, "bg.cardbgcMC", {28, 10});
    frame.add(picture(wares.tierPicture + std::to_string(tier.id())), {13, 11});
    addText(frame, Align::Center, {3, 115, 120, 30}, wares.tierNames[position], 20);
    addGrades(panel, tier);

    MC& starBar = panel.addGroup({0, 216});
    starBar.add(picture("bg.boardview09"));
    addStarLine(starBar, tier);
    MC& priceBar = panel.addGroup({0, 251});
    priceBar.add(picture("bg.boardview09"));
    addPriceLine(priceBar, tier);

    addFiveDrawBox(panel, tier);
    if (position == kRareTier && discount() > 0) {
        panel.add(picture("icon.wulianchou1"), {92, 281});
        addText(panel, Align::Center, {96, 283, 112, 24}, "五连抽 " + std::to_string(discount()) + " 折", 16);
    }
    // The id is copied because `tier` is a local of `update()` and is gone when the tap comes.
    Func::click(panel.add(drawButton(tier.id()), kButtonOffset), [this, id = tier.id()] { drawFrom(id); });
}

// Badges stand 60 apart until they would pass the panel's 182. Three still fit at 60; four get a
// pitch of 122 / 3, about 40.7, so the last starts at 122 and ends at the edge. The inner maximum
// avoids dividing by zero for a single badge.
void DrawWindow::addGrades(MC& panel, const DrawTier& tier) const {
    const Value grades = tier.grades();
    const int count = std::min(grades.size(), kMostGrades);
    for (int index = 0; index < count; ++index) {
        // More than fit side by side close up.
        const double pitch = std::min(kBadgeWidth, (kPanelWidth - kBadgeWidth) / std::max(count - 1, 1));
        MC& badge = panel.addGroup({pitch * index, 157});
        badge.add(FuncGame::getLvBgSmallById(rt, grades[index]));
        addText(badge, Align::Center, {4, 16, 56, 30}, tier.level(), 20);
    }
}

void DrawWindow::addFiveDrawBox(MC& panel, const DrawTier& tier) {
    MC& box = panel.addGroup({24, 299});
    box.add(FuncRes::getBlank({0, 0, 134, 44}));
    addPicture(box, "btn.checkbox");
    ticks.emplace_back(tier.id(), addPicture(box, "btn.checkround"));
    addText(box, Align::Left, {46, 10, 90, 30}, "连抽五次", 20);
    // Tapping the ticked box clears it, and tapping another moves the tick, so at most one tier is
    // ticked.
    Func::click(box, [this, id = tier.id()] { tick(id == tickedTier ? 0 : id); });
}

void DrawWindow::addFooter(MC& view, const DrawOffers& offers) const {
    if (discount() > 0 && !offers.discountEnd().empty()) {
        addText(view, Align::Center, {170, 564, 770, 30},
                "截至" + offers.discountEnd() + wares.discountLine + std::to_string(discount()) + "折哦", 20,
                kGold);
    }
    addText(view, Align::Center, {170, 592, 770, 30}, wares.footer, 20);
}

int DrawWindow::discount() const {
    return Pending{rt.oCph}.count(wares.discount).toInt();
}

void DrawWindow::tick(int tierId) {
    tickedTier = tierId;
    for (const auto& [id, mark] : ticks)
        mark->setVisible(tierId != 0 && id == tierId);
}

void DrawWindow::drawFrom(int tierId) {
    // A tick on another tier does not count. With tier 2 ticked, drawing from tier 3 clears the
    // tick and sends a single draw; after this line any tick left belongs to `tierId`.
    if (tierId != tickedTier) tick(0);
    requestDraw(rt, wares, tierId, tickedTier != 0);
}
