/*
 * Replaces the current scene with a new one of the kind set on the root. The old scene is removed
 * first, and the new one is added and registered on the root before it is opened and updated.
 */
#include "screens/entry/Main_Scene_Ctrl.h"

#include "core/Main.h"
#include "screens/battle/Scene_Attack_Ctrl.h"
#include "screens/cards/Scene_Defend_Ctrl.h"
#include "screens/cards/Scene_Market_Ctrl.h"
#include "screens/cards/Scene_Store_Ctrl.h"
#include "screens/cards/Scene_Team_Ctrl.h"
#include "screens/guild/Scene_GuildBoss_Ctrl.h"
#include "screens/guild/Scene_Guild_Ctrl.h"
#include "screens/shop/Scene_Palace_Ctrl.h"

namespace {

// The included list expands to one case per scene, and each class named there needs its header
// above. An id without a case gives null, which leaves the layer empty.
std::shared_ptr<Screen> makeScene(Main& rt) {
    switch (rt.currentSceneId) {
#define SCENE(id, number, Class) \
    case SceneId::id:            \
        return std::make_shared<Class>(rt);
#include "core/window/SceneKinds.def"
#undef SCENE
    }
    return nullptr;
}

}  // namespace

void Main_Scene_Ctrl::update() {
    removeChildren();
    const std::shared_ptr<Screen> scene = makeScene(rt);
    if (!scene) return;
    rt.scene_Ctrl.hold(add(scene));
    scene->open();
    scene->update();
}
