/*
 * Asks the player to confirm leaving, unless the platform shows an exit dialog of its own. In that
 * case open adds nothing, and guideVeil takes the lack of children as its sign that this screen
 * needs no room.
 */
#include "screens/entry/Server_Logout_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/sdk/StorePlatform.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"

void Server_Logout_Ctrl::open() {
    if (rt.platform->showOwnExitDialog()) return;
    add(FuncGame::getBackGroupById("loginbg"));
    MC& panel = addGroup({170, 265});
    panel.add(FuncRes::getResByName("bg.logoutbg"));
    panel.add(FuncText::getTextFieldC({20, 95, 580, 45}, "小主，您确定要暂时离开一会吗？", kWhite, 30));
    FuncGame::addButtonSmall(panel, {60, 190}, ButtonStyle::Return, "返回", [this] { rm(); });
    FuncGame::addButtonSmall(panel, {239, 190}, ButtonStyle::Secondary, "设置", [this] { openSettings(); });
    FuncGame::addButtonSmall(panel, {418, 190}, ButtonStyle::Confirm, "确认", [this] { leave(); });
}

void Server_Logout_Ctrl::openSettings() {
    rm();
    Open::settings(rt);
}

void Server_Logout_Ctrl::leave() {
    // Without brevAneExt the tap has no effect and the dialog stays open.
    if (!rt.brevAneExt) return;
    rm();
    rt.platform->leave();
}
