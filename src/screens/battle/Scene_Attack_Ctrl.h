#pragma once

#include "core/window/Scene_Ctrl.h"

/// The second home scene: a figure for each of the five battle modes.
class Scene_Attack_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    void update() override;

private:
    void addFrame() override;

    Layer entries{*this};
};
