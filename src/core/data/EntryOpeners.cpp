/*
 * Switches the home scene. The battle hub needs the act descriptions first; if they are missing,
 * setTaskdes() redraws the scene once they arrive.
 */
#include "core/Navigation.h"
#include "core/data/Openers.h"

void Open::scene(Main& rt, SceneId id) {
    rt.currentSceneId = id;
    rt.main_Scene_Ctrl.update();
}

void Open::battleHub(Main& rt) {
    if (rt.oTaskdes) return scene(rt, SceneId::Battle);
    rt.currentSceneId = SceneId::Battle;
    FuncSetData::getData(rt, {.action = "taskdes", .title = "获取任务描述数据"});
}
