/*
 * Draws the current zone as a tappable block with a row of picture buttons beneath it, and asks
 * the server for a login when the player starts the game. Opening reads the zone record once and
 * hands its state to both builders, so the state icon and the cover on the start button agree. The
 * block and the select button both lead to the zone list, while the optional return button goes
 * back through the platform's account switch.
 */
#include "screens/entry/Server_Join_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/sdk/StorePlatform.h"
#include "screens/entry/ZoneIcon.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"

namespace {

constexpr double kButtonPitch = 222;

}  // namespace

void Server_Join_Ctrl::open() {
    const Zone zone{rt.oServerDic[rt.currentServerId]};
    if (zone) rt.currentServerUrl = zone.baseUrl();
    // With no record for the current id, the earlier address stays in place and the state falls
    // back to running.
    const int serverFlag = zone ? zone.state() : Zone::kRunning;
    addZone(zone.name(), serverFlag);
    addButtons(serverFlag);
}

void Server_Join_Ctrl::addZone(const std::string& serverName, int serverFlag) {
    MC& block = addGroup({220, 430});
    block.add(FuncRes::getResByName("login.loginjoinbg"));
    block.add(FuncText::getTextFieldC({100, 17, 340, 46}, serverName, kWhite, 34));
    block.add(zoneStateIcon(serverFlag), {36, 8});
    Func::click(block, [this] { chooseZone(); });
}

void Server_Join_Ctrl::addButtons(int serverFlag) {
    const bool canReturn = rt.platform->hasLoginScreen();
    // With a return button the three stand at x 157, 379 and 601; without it the two stand at 268
    // and 490.
    const Point choose{canReturn ? 379.0 : 268.0, 535}, start = choose + Point{kButtonPitch, 0};
    if (canReturn)
        FuncGame::addPictureButton(*this, choose - Point{kButtonPitch, 0}, "login.btnreturnlogin",
                                   [this] { returnToLogin(); });
    FuncGame::addPictureButton(*this, choose, "login.btnselect", [this] { chooseZone(); });
    FuncGame::addPictureButton(*this, start, "login.btngamestart",
                               [this] { FuncSetData::getData(rt, {.action = "login"}); });
    // Added after the start button and at the same point, so that it lies on top.
    if (serverFlag > Zone::kHot) FuncGame::coverButtonBig(*this, start);
}

void Server_Join_Ctrl::returnToLogin() {
    rt.removeGameStart();
    rt.removeServerJoin();
    rt.platform->switchAccount(StorePlatform::SwitchFrom::ZoneJoin);
    rt.server_Login_Ctrl.update();
}

void Server_Join_Ctrl::chooseZone() {
    rt.updateServerSelect(*this);
    rt.server_Select_Ctrl.update();
}
