/*
 * Defines the stops from the launcher to the first screens in play. Each pairs a name with a
 * function that drives a Client to one screen and returns there. Stops marked Unlaunched bring the
 * client up themselves, through PelioBase::launch, client.launch or logIn; the rest start from a
 * running client, and Scene_Team_Ctrl needs no step at all.
 */
#include "core/FuncWinLoad.h"
#include "launcher/PelioBase.h"
#include "tour/Tour.h"

namespace {

// Returns right after the tap without waiting for the login, so each caller waits for the sign it
// needs: reachZoneJoin for the start button, Game_Start_Ctrl for the loading text.
void logIn(Client& client) {
    client.launch();
    client.type(0, "demo");
    client.type(1, "demo123");
    client.tap("login.btnlogin");
}

void reachZoneJoin(Client& client) {
    logIn(client);
    client.waitFor("login.btngamestart");
}

const Tour kEntry{
    "entry",
    {
        {"PelioBase", [](Client& client) { PelioBase::launch({}, client.native); }, TourStop::Unlaunched},
        {"PelioUc",
         [](Client& client) {
             PelioBase::launch(LaunchSettings::parse(R"({"launcher": "uc"})"), client.native);
         },
         TourStop::Unlaunched},
        {"PelioBase_loading",
         [](Client& client) {
             PelioBase::launch({}, client.native);
             client.waitUntil([&] { return client.showsText("正在加载主文件"); });
         },
         TourStop::Unlaunched},
        {"Server_Login_Ctrl",
         [](Client& client) {
             client.launch();
             client.type(0, "海棠依旧");
             client.type(1, "demo123");
         },
         TourStop::Unlaunched},
        {"Server_Register_Ctrl",
         [](Client& client) {
             client.launch();
             client.tap("login.btnregister");
             client.type(0, "海棠依旧");
             client.tap("login.btnsubmit");
             client.waitFrames(24);
         },
         TourStop::Unlaunched},
        {"Game_Start_Ctrl",
         [](Client& client) {
             logIn(client);
             client.waitUntil([&] { return client.showsText("正在加载人物动画"); });
         },
         TourStop::Unlaunched},
        {"Server_Join_Ctrl", reachZoneJoin, TourStop::Unlaunched},
        {"Server_Select_Ctrl",
         [](Client& client) {
             reachZoneJoin(client);
             client.tap("login.btnselect");
         },
         TourStop::Unlaunched},
        {"Server_Logout_Ctrl", [](Client& client) { client.pressBack(); }},
        {"Server_Bind_Ctrl",
         [](Client& client) {
             // The bind screen is put up directly on the runtime, and its own update follows
             // updateServerBind before any text is typed.
             client.rt().updateServerBind();
             client.rt().server_Bind_Ctrl.update();
             client.type(0, "海棠依旧");
         }},
        {"Scene_Team_Ctrl", [](Client&) {}},
        {"Main_Info_Ctrl", [](Client& client) { client.waitFor("bg.tipspeakbg"); }},
        {"Main_Menu_Ctrl", [](Client& client) { client.tap("menu.menubtn3"); }},
        {"Main_Scene_Ctrl_waiting",
         [](Client& client) {
             // Starts the load by hand and returns once the close button shows, with the loading
             // window still open.
             FuncWinLoad::updateLoad(client.rt());
             client.waitFor("loading.loadclose");
         }},
    }};

}  // namespace
