#pragma once

#include "core/window/Win_Ctrl.h"

class GreetingAward;

/// The month's rewards for the daily greeting.
class Win_NewLandAward_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    /// A reply can open it without a tap of the player's.
    GuideVeil guideVeil() const override { return GuideVeil::StepsAside; }

private:
    void addFrame() override;
    void updateAwards();
    View tileOf(const GreetingAward& award);
    void updateRules();

    void claim(const GreetingAward& award);

    Layer awards{*this}, rules{*this};
};
