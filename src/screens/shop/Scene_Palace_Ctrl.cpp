/*
 * Draws the palace garden and keeps its clocks running. `update` builds the views and then starts
 * the timer, which counts down in `rt.oPalace` and refreshes the views. Taps go through `visit`,
 * which collects a waiting yield or opens a window.
 */
#include "screens/shop/Scene_Palace_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/Pending.h"
#include "toolkit/Func.h"
#include "toolkit/assets/PackageArt.h"

namespace {

constexpr Building kBuildings[] = {Building::Worship, Building::Rest,    Building::Alchemy,
                                   Building::Hunting, Building::Fishing, Building::Greeting};

void countSecond(Main& rt) {
    for (const Building building : kBuildings) {
        const bool wasReady = PalaceBuilding::isReady(rt, building);
        Palace::countSecond(rt.oPalace, building);
        // Passes only on the tick that makes a building ready, so a waiting yield is not announced
        // again every second.
        if (wasReady || !PalaceBuilding::isReady(rt, building)) continue;
        Pending::raise(rt.oCph, Pending::Palace);
        rt.main_Menu_Ctrl.update();
    }
}

}  // namespace

void Scene_Palace_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg104"));
}

void Scene_Palace_Ctrl::update() {
    MC& grounds = garden.rebuild();
    // Drops the references to the old views before the new ones are gathered for the timer.
    buildings.clear();
    for (const Building building : kBuildings) {
        PalaceBuilding& view = grounds.add(PalaceBuilding::create(rt, building));
        buildings.emplace_back(view);
        if (view.isInService() && PalaceBuilding::isUnlocked(rt, building))
            Func::click(view, [this, building] { visit(building); });
    }
    startClocks();
}

void Scene_Palace_Ctrl::startClocks() {
    // The root owns this timer: it runs on in the other scenes, so that the menu can announce a yield.
    rt.timerPalace.start(rt, kOneSecond, [&root = rt, views = buildings] {
        countSecond(root);
        for (const Ref<PalaceBuilding>& view : views) {
            if (view) view->refresh();
        }
    });
}

void Scene_Palace_Ctrl::visit(Building building) {
    if (building == Building::Greeting) return payGreeting();
    // A waiting yield is collected at once; otherwise the building's window opens.
    if (PalaceBuilding::isReady(rt, building)) return PalaceBuilding::tend(rt, building);
    rt.currentPalaceId = static_cast<int>(building);
    rt.updateWinPalace(rt.main_Scene_Ctrl);
    rt.win_Palace_Ctrl.update();
}

void Scene_Palace_Ctrl::payGreeting() {
    // Without a check-in record the window has nothing to draw from, so `Open::greeting` takes
    // over.
    if (!rt.oSignin) return Open::greeting(rt);
    rt.currentPayNavType = PayTab::Greeting;
    rt.updateWinNewLandAward();
    rt.win_NewLandAward_Ctrl.update();
}
