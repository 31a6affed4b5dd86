#pragma once

#include "core/window/Screen.h"

/// The lowest home layer: shows the scene that `currentSceneId` names, built afresh on every `update`.
class Main_Scene_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override { update(); }
    void update() override;
};
