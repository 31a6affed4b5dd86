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

std::shared_ptr<Screen> makeScene(Main& rt) {
    switch (rt.currentSceneId) {
        case SceneId::Team: return std::make_shared<Scene_Team_Ctrl>(rt);
        case SceneId::Battle: return std::make_shared<Scene_Attack_Ctrl>(rt);
        case SceneId::Improve: return std::make_shared<Scene_Defend_Ctrl>(rt);
        case SceneId::Store: return std::make_shared<Scene_Store_Ctrl>(rt);
        case SceneId::Market: return std::make_shared<Scene_Market_Ctrl>(rt);
        case SceneId::Palace: return std::make_shared<Scene_Palace_Ctrl>(rt);
        case SceneId::Guild: return std::make_shared<Scene_Guild_Ctrl>(rt);
        case SceneId::FlagWar: return std::make_shared<Scene_GuildBoss_Ctrl>(rt);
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
