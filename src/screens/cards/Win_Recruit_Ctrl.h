/*
 * Supplies the request key, texts, pictures and offers that make the shared DrawWindow a character
 * draw; kWares is a static constant, so the base constructor can already use it.
 */
#pragma once

#include "screens/cards/DrawWindow.h"

/// The draw of character cards.
class Win_Recruit_Ctrl : public DrawWindow {
public:
    static constexpr Wares kWares{
        .offers = &SessionState::oRecruit,
        .actionKey = "f4",
        .requestTitle = "集市招募",
        .tierPicture = "bg.winrecruitchar0",
        .discount = Pending::RecruitDiscount,
        .tierNames = {"普通人物", "高级人物", "稀有人物"},
        .footer = "稀有人物首抽必中三品人物卡牌。稀有人物五连抽必中三品人物卡牌。",
        .discountLine = "前，稀有人物卡5连抽",
    };

    Win_Recruit_Ctrl(Main& rt, Caller caller) : DrawWindow(rt, std::move(caller), kWares) {}
};
