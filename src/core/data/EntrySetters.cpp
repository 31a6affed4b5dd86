/*
 * Takes the replies that lead from the account to the home hub. setServer() keeps the account and
 * the zone list and opens the start screen, setLogin() keeps the ids for the zone and asks for
 * home, and setHome() replaces the entry screens with the main ones. The remaining setters handle
 * act descriptions, the story choice and the binding of an account.
 */
#include "core/Main.h"
#include "core/Navigation.h"
#include "core/data/FuncConfig.h"
#include "core/data/Pipeline.h"
#include "core/data/Routes.h"
#include "core/records/Version.h"
#include "core/sdk/StorePlatform.h"
#include "screens/entry/Game_Story_Ctrl.h"
#include "toolkit/Toast.h"

namespace {

void rememberLogin(Main& rt, const Value& reply, int code) {
    // Only a guest learns name and password from the reply; for other logins the root already
    // holds what was typed or loaded.
    if (code == AccountRequest::kGuest && reply["bvuname"] && reply["bvpwd"]) {
        rt.login_username = reply["bvuname"].text();
        rt.login_password = reply["bvpwd"].text();
    }
    // With either part empty, the saved login stays as it is.
    if (!rt.login_username.empty() && !rt.login_password.empty()) {
        FuncConfig::setLoginConfig({rt.login_username, rt.login_password});
    }
}

void setServer(Main& rt, const Value& reply, int code) {
    const Version version{reply["version"]};
    // Both ids and the version block are required; without them nothing of the reply is kept.
    if (!reply["bvuid"] || !reply["bvusk"] || !version) return;
    // First, so that a guest account is not lost while the zones are down.
    rememberLogin(rt, reply, code);
    if (version.zones().size() == 0) return FuncConfirm::stateTweenMc(rt, "暂无可用的服务器！");

    rt.user_id = reply["bvuid"];
    rt.user_sk = reply["bvusk"];
    rt.user_flag = reply["bvflag"].toInt();
    store(rt.pt_id, reply["ptuid"]);
    store(rt.pt_sk, reply["pttoken"]);
    // Sets the zone list and the current zone, so it has to precede the start screen. The check
    // above guarantees the at least one zone that it needs.
    FuncConfig::setVersionBlock(rt, version.value());
    rt.removeServerRegister();
    rt.updateGameStart();
}

void setLogin(Main& rt, const Value& reply, int) {
    if (!reply["sguid"] || !reply["sgusk"]) return;
    rt.suser_id = reply["sguid"];
    rt.suser_sk = reply["sgusk"];
    rt.getHome();
}

void storeActDescriptions(Main& rt, const Value& reply) {
    // Keyed by each act's "b". A reply without acts keeps the earlier dictionary.
    if (const Value acts = reply["taskdes"]["ts"]) rt.oTaskdes = Dictionary(acts, "b");
}

void setHome(Main& rt, const Value& reply, int) {
    // A kicked player stays on the login screen instead of getting an empty home.
    if (reply["er"]) return;
    // Stored before the main scene is built; with the descriptions in place, Open::battleHub()
    // needs no request of its own.
    storeActDescriptions(rt, reply);
    rt.removeGameStart();
    rt.removeServerJoin();
    rt.removeServerLogin();
    rt.updateMainScene();
    rt.updateMainInfo();
    rt.updateMainMenu();
    // The marks come after the windows have been created, as there is nothing to mark before.
    rt.pendingUpdates.mark(rt.main_Info_Ctrl);
    rt.pendingUpdates.mark(rt.main_Menu_Ctrl);
    rt.updateGlobalProgress();
    rt.init();
    rt.platform->reportRole();
    if (reply["board"] == 1) Open::activityBoard(rt);
}

void setTaskdes(Main& rt, const Value& reply, int) {
    if (!reply["taskdes"]) return;
    storeActDescriptions(rt, reply);
    rt.main_Scene_Ctrl.update();
    rt.win_Attack_Ctrl.update();
}

void setGuide(Main& rt, const Value& reply, int code) {
    // The player record in the reply shows that the choice was accepted; without it the story does
    // not move on.
    if (code == Game_Story_Ctrl::kChoicesCode && reply["cub"] && rt.game_Story_Ctrl)
        rt.game_Story_Ctrl->updateAction(Game_Story_Ctrl::kFirstClip);
}

void setBind(Main& rt, const Value& reply, int) {
    if (reply["rs"].toInt() != 1) return;
    // Overwrites the saved login with an empty one before the login screen returns, so that the
    // old account is not filled in again.
    FuncConfig::setLoginConfig({});
    FuncSetData::returnToLogin(rt);
}

constexpr Route kRoutes[] = {
    {"server", "", setServer},   {"login", "", setLogin}, {"home", "", setHome},
    {"taskdes", "", setTaskdes}, {"", "m1", setGuide},    {"", "m3", setBind},
};

}  // namespace

Routes entryRoutes() {
    return kRoutes;
}
