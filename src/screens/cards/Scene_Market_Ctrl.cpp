/*
 * Builds the market street in one pass, reading gates, pending counters and the VIP level as it
 * goes. Draws can be clicked whatever their gate says, stalls fall back to a shadow, and the
 * courier depends on VIP level alone. Later figures lie over earlier ones, so the order of the
 * calls matters.
 */
#include "screens/cards/Scene_Market_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

namespace {

constexpr int kCourierVipLevel = 8;

}  // namespace

void Scene_Market_Ctrl::addFrame() {
    using Gate = LevelGates::Market;
    add(FuncGame::getBackGroupById3(rt, "scenebg107"));
    // From the back of the street to its front.
    addDraw(kBless, Gate::Bless, Pending::BlessDiscount, Open::bless);
    addStall(kShop, Gate::Shop, Open::supplier);
    addPostman();
    addStall(kCompose, Gate::Compose, Open::compose);
    addDraw(kRecruit, Gate::Recruit, Pending::RecruitDiscount, Open::recruit);
}

void Scene_Market_Ctrl::addDraw(const SceneFigure& figure, LevelGates::Market gate, Pending::Counter discount,
                                Opener open) {
    Func::click(add(drawKeeper(rt, figure, gate)), [this, open] { open(rt); });
    // The bubble hangs on the scene, not on the keeper, so its offset is added to the figure's
    // place: {30, 290} gives {54, 240}.
    if (Pending{rt.oCph}.count(discount).toInt() > 0)
        Pieces::addClip(*this, "action.dazheqiPao", figure.place + Point{24, -50});
}

View Scene_Market_Ctrl::drawKeeper(Main& rt, const SceneFigure& figure, LevelGates::Market gate) {
    // The gate decides only the new mark here, not whether the keeper appears.
    View keeper = figure.build(rt, LevelGates{rt}.market(gate).isNew());
    SceneFigure::addRedMark(*keeper);
    return keeper;
}

void Scene_Market_Ctrl::addStall(const SceneFigure& figure, LevelGates::Market gate, Opener open) {
    const LevelGate level = LevelGates{rt}.market(gate);
    if (!level.isOpen()) return figure.addShadowTo(*this);
    figure.addTo(*this, rt, level.isNew(), [this, open] { open(rt); });
}

void Scene_Market_Ctrl::addPostman() {
    // Below the level the courier still stands there, but with a gold label and no click action.
    // The label spells out the 8, so it must change together with kCourierVipLevel.
    if (Player{rt.oCub}.vipLevel().toInt() < kCourierVipLevel) {
        add(FuncGame::getNPC(rt, {kPostman.fighterId, "VIP8解锁", kGold}), kPostman.place);
        return;
    }
    kPostman.addTo(*this, rt, false, [this] {
        rt.updateWinFriendp(rt.main_Scene_Ctrl);
        rt.win_Friendp_Ctrl.update();
    });
}
