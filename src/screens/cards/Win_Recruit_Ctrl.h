#pragma once

#include "screens/cards/DrawWindow.h"

/// The draw of character cards.
class Win_Recruit_Ctrl : public DrawWindow {
public:
    static constexpr Wares kWares{&SessionState::oRecruit, "f4",   "集市招募",
                                  "bg.winrecruitchar0",    "人物", Pending::RecruitDiscount};

    Win_Recruit_Ctrl(Main& rt, Caller caller) : DrawWindow(rt, std::move(caller), kWares) {}
};
