#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/shop/PayNavBar.h"

class CheckInWeek;

/// A week of check-ins on a ring, and the week's award.
class Win_Sign_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addAward(MC& panel, const CheckInWeek& week);
    void addRing(MC& ring, const CheckInWeek& week);
    void addWeekSwitch(MC& ring, const CheckInWeek& week);

    PayNavBar nav{rt, *this};
    Layer shownWeek{*this}, money{*this};
};
