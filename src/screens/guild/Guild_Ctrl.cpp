/*
 * Switches between the guild window's tabs and draws the navigation that their windows share.
 * openTab records the chosen tab in the shared Main state, opens its window and then requests its
 * data, and addNav reads that state to tell which button is current.
 */
#include "screens/guild/Guild_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "screens/common/BottomTabs.h"
#include "screens/guild/Guild_Fight_Ctrl.h"

using FuncSetData::getData;

namespace {

struct TabButton {
    Guild_Ctrl::Tab tab;
    const char* caption;
    ButtonStyle style;
};

constexpr TabButton kTabButtons[] = {
    {Guild_Ctrl::Campaign, "征战", ButtonStyle::Weighty},
    {Guild_Ctrl::Board, "议事", ButtonStyle::Confirm},
    {Guild_Ctrl::Members, "属员", ButtonStyle::Confirm},
    {Guild_Ctrl::Info, "宗府", ButtonStyle::Confirm},
};

// Tabs count from 1 but places from 0, so Campaign (1) takes place 0 and Info (4) takes place 3.
constexpr Point tabPlace(int tab) {
    return BottomTabs::place(tab - Guild_Ctrl::Campaign);
}

}  // namespace

// The tab has to be recorded before its window is built, because addNav covers the button of
// whatever currentGuildType then holds.
void Guild_Ctrl::openTab(Main& rt, Tab tab) {
    rt.currentGuildType = tab;
    switch (tab) {
        case Info: rt.updateGuildInfo(); return getData(rt, {.action = "guild", .code = GuildCode::kPlain});
        case Members:
            rt.updateGuildList();
            return getData(rt, {.action = "gusers", .code = GuildCode::kPlain});
        case Board:
            rt.updateGuildMsg();
            return getData(rt, {.action = "gmsg", .query = Query().add("a", kBoardChannel)});
        case Campaign:
            // updatePane chooses by this value, so a campaign left on its ranking reopens on the
            // detail.
            rt.currentGuildFight = Guild_Fight_Ctrl::Detail;
            rt.updateGuildFight(rt.main_Scene_Ctrl);
            return getData(rt, {.action = "gbinfo"});
    }
}

void Guild_Ctrl::addButton() {
    addNav();
    addClose();
}

void Guild_Ctrl::addNav() {
    for (const TabButton& button : kTabButtons) {
        FuncGame::addButtonSmall(*this, tabPlace(button.tab), button.style, button.caption,
                                 [this, tab = button.tab] { openTab(rt, tab); });
    }
    FuncGame::coverButtonSmall(*this, tabPlace(rt.currentGuildType));
}

void Guild_Ctrl::addClose() {
    FuncGame::addButtonSmall(*this, kReturnPlace, ButtonStyle::Return, "返回", [this] { rt.clean(ct); });
}
