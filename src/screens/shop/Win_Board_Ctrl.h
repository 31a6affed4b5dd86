#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/shop/PayNavBar.h"

/// Two tabs of the five-tab bar: the activities, a banner to a page, and the guide page.
class Win_Board_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    /// The home reply can open it without a tap of the player's.
    GuideVeil guideVeil() const override { return GuideVeil::StepsAside; }

private:
    void addFrame() override;
    void updatePager();
    void addPageButtons(MC& pager, int pages);

    void follow(int link);

    int pageIndex = 0;
    PayNavBar nav{rt, *this};
    Layer page{*this};
};
