/*
 * Declares a window whose fixed frame is separate from its form, so an update replaces the fields
 * without drawing the frame again.
 */
#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/entry/AccountForm.h"

/// Turns the guest account into a named one.
class Server_Bind_Ctrl : public Win_New_Ctrl {
public:
    using Win_New_Ctrl::Win_New_Ctrl;

    void update() override;
    GuideVeil guideVeil() const override { return GuideVeil::Restarts; }

private:
    void addFrame() override;
    void addNotice(MC& form) const;
    void confirm();

    Layer view_MC{*this};
    AccountForm::Fields fields;
};
