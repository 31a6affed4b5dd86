#pragma once

#include "screens/cards/DrawWindow.h"

/// The draw of skill cards.
class Win_Bless_Ctrl : public DrawWindow {
public:
    static constexpr Wares kWares{&SessionState::oBless, "f1",   "集市神技",
                                  "bg.winblessskill0",   "技能", Pending::BlessDiscount};

    Win_Bless_Ctrl(Main& rt, Caller caller) : DrawWindow(rt, std::move(caller), kWares) {}
};
