#pragma once

#include "core/window/Scene_Ctrl.h"
#include "screens/shop/PalaceBuilding.h"

/// The palace garden: five buildings that yield on a schedule, and the greeting hall.
class Scene_Palace_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void startClocks();

    void visit(Building building);
    void payGreeting();

    Layer garden{*this};
    std::vector<Ref<PalaceBuilding>> buildings;
};
