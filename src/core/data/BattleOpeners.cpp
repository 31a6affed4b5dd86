/*
 * Opens the battle windows and asks for their records. Stamina is drawn from the stored record
 * when there is one, and the campaign likewise; the other windows request theirs on each opening.
 */
#include "core/Navigation.h"
#include "core/data/Openers.h"

using FuncSetData::getData;

namespace {

void openStamina(Main& rt, bool useStored) {
    rt.updateWinHealth();
    showOrFetch(rt, rt.win_Health_Ctrl, useStored, {.action = "power"});
}

}  // namespace

void Open::stamina(Main& rt) {
    openStamina(rt, rt.oPower.isSet());
}

void Open::freshStamina(Main& rt) {
    openStamina(rt, false);
}

void Open::worldBoss(Main& rt) {
    rt.updateWinBoss(rt.main_Scene_Ctrl);
    getData(rt, {.action = "unboss", .title = "获取世界BOSS数据"});
}

void Open::arena(Main& rt) {
    rt.updateWinChallenge(rt.main_Scene_Ctrl);
    getData(rt, {.action = "fight", .title = "获取擂台数据"});
}

void Open::campaign(Main& rt) {
    // Without a stored task no window opens yet. The "task" reply goes to setTask(), which opens
    // and draws it.
    if (!rt.oTask) return getData(rt, {.action = "task"});
    rt.updateWinAttack(rt.main_Scene_Ctrl);
    rt.win_Attack_Ctrl.update();
}

void Open::ladder(Main& rt) {
    rt.updateWinRanking(rt.main_Scene_Ctrl);
    getData(rt, {.action = "ranking"});
}

void Open::plunder(Main& rt) {
    rt.updateWinRob(rt.main_Scene_Ctrl);
    getData(rt, {.action = "rob"});
}
