#pragma once

#include "core/window/Screen.h"

/// What the back key opens: stay, go to the settings, or leave.
class Server_Logout_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
    /// Unless the platform has answered the back key with a dialog of its own.
    GuideVeil guideVeil() const override {
        return children().empty() ? GuideVeil::Covers : GuideVeil::StepsAside;
    }

private:
    void openSettings();
    void leave();
};
