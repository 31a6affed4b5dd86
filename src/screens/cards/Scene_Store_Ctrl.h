#pragma once

#include "core/window/Scene_Ctrl.h"

/// The storehouse: a keeper for each bag.
class Scene_Store_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

private:
    void addFrame() override;
};
