/*
 * Supplies the wares of the skill draw to DrawWindow, which is given everything specific to this
 * draw through one constant table.
 */
#pragma once

#include "screens/cards/DrawWindow.h"

/// The draw of skill cards.
class Win_Bless_Ctrl : public DrawWindow {
public:
    static constexpr Wares kWares{
        .offers = &SessionState::oBless,
        .actionKey = "f1",
        .requestTitle = "集市神技",
        .tierPicture = "bg.winblessskill0",
        .discount = Pending::BlessDiscount,
        .tierNames = {"普通技能", "高级技能", "稀有技能"},
        .footer = "稀有技能首抽必中三品技能卡牌。稀有技能五连抽必中三品技能卡牌。",
        .discountLine = "前，稀有技能卡5连抽",
    };

    // The table is static, so it exists before the base is constructed.
    Win_Bless_Ctrl(Main& rt, Caller caller) : DrawWindow(rt, std::move(caller), kWares) {}
};
