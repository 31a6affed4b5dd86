#pragma once

#include "core/window/Win_Ctrl.h"

enum class SoundSetting;

/// The sound switches, the update check, binding a guest account and the way back to the login screen. The
/// leave dialog can open it before anybody has logged in.
class Win_Set_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    GuideVeil guideVeil() const override { return GuideVeil::Restarts; }

private:
    void addFrame() override;
    void updateSet();
    void addSwitch(MC& bar, SoundSetting setting, const char* caption);
    void updateBtn();
    void updateCheck();

    void toggle(SoundSetting setting);
    void openBinding();
    void returnToLogin();

    Layer set_MC{*this}, btn_MC{*this}, check_MC{*this};
};
