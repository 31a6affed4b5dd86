/*
 * Opens the palace, its buildings and the windows reached from the main screen. Small helpers hold
 * the shared opening taps, and stops add their own last steps to them. Where taps alone do not
 * give the wanted state, a stop writes runtime data, calls an update directly or asks for the data
 * through fetch.
 */
#include "core/net/Request.h"
#include "tour/Tour.h"

namespace {

void enterPalace(Client& client) {
    client.tap("menu.menubtn5");
}

/// Takes a building's yield, so that the next tap opens its window.
void tendAndInspect(Client& client, const char* building) {
    enterPalace(client);
    client.tap(building);
    // The award from the first tap is cleared before the wait, so it does not stand between the
    // second tap and the building.
    client.rt().removeWinAward();
    client.wait(42 * kOneSecond);
    client.tap(building);
}

// Also serves the board's guide stops: 秘籍 is reached from the task icon just as 请安 is, though
// Win_Board_Ctrl itself opens from the activity icon.
void openTab(Client& client, const char* tab) {
    client.tap("icon.icontask");
    client.tap(tab);
}

void openInfo(Client& client) {
    client.tap("bg.infoexp");
}

void openSettings(Client& client) {
    openInfo(client);
    client.tap("设置");
}

void openCourier(Client& client) {
    client.tap("menu.menubtn7");
    client.tap("邮差");
}

/// For the windows that no control opens.
void fetch(Client& client, const Request& request) {
    // The request goes out first and settle then lets the client come to rest, so that a stop does
    // not end in the middle of loading.
    FuncSetData::getData(client.rt(), request);
    client.settle();
}

const Tour kPalace{
    "palace",
    {
        {"Scene_Palace_Ctrl", enterPalace},
        {"Win_Palace_Ctrl",
         [](Client& client) {
             enterPalace(client);
             client.tap("scene.scenebuild404");
         }},
        {"Win_Palace_Ctrl_worship", [](Client& client) { tendAndInspect(client, "scene.scenebuild401"); }},
        {"Win_Palace_Ctrl_rest", [](Client& client) { tendAndInspect(client, "scene.scenebuild402"); }},
        {"Win_Palace_Ctrl_alchemy", [](Client& client) { tendAndInspect(client, "scene.scenebuild403"); }},
        {"Win_Palace_Ctrl_fishing", [](Client& client) { tendAndInspect(client, "scene.scenebuild405"); }},
        {"Win_NewLandAward_Ctrl", [](Client& client) { openTab(client, "请安"); }},
        {"Win_NewLandAward_Ctrl_rules",
         [](Client& client) {
             openTab(client, "请安");
             // Drags at a fixed x from y 450 to 100, a scroll of 350, to bring the rules button
             // into reach of the next tap.
             client.drag({480, 450}, {480, 100});
             client.tap("奖励说明");
         }},
        {"Win_Daily_Ctrl", [](Client& client) { client.tap("icon.icontask"); }},
        {"Win_Daily_Ctrl_finished",
         [](Client& client) {
             client.tap("icon.icontask");
             // Swaps in a single task with f at 2 after the window has opened; the update then
             // redraws it from the new data.
             client.rt().oDaily =
                 *Value::parse(R"({"ts": [{"c": "等级达到45级", "g": 50, "s": 20000, "f": 2}]})");
             client.rt().win_Daily_Ctrl.update();
         }},
        {"Win_Board_Ctrl", [](Client& client) { client.tap("icon.iconactivity"); }},
        {"Win_Board_Ctrl_guide", [](Client& client) { openTab(client, "秘籍"); }},
        {"Win_Board_Ctrl_guideCards",
         [](Client& client) {
             openTab(client, "秘籍");
             client.drag({480, 500}, {480, 70});
         }},
        {"Win_Sign_Ctrl",
         [](Client& client) {
             // The sign window is set up before the check-in request is made.
             client.rt().updateWinSign();
             fetch(client, {.action = "checkin"});
         }},
        {"Win_Info_Ctrl", openInfo},
        {"Win_Info_Ctrl_giftCode",
         [](Client& client) {
             openInfo(client);
             client.drag({680, 520}, {680, 90});
             client.tap("兑换");
             client.type(0, "TANGYING");
         }},
        {"Win_Rename_Ctrl",
         [](Client& client) {
             openInfo(client);
             client.tap("改名");
             client.type(0, "海棠依旧");
         }},
        {"Win_Set_Ctrl",
         [](Client& client) {
             openSettings(client);
             client.tap("开启/关闭音效");
         }},
        {"Win_Set_Ctrl_update",
         [](Client& client) {
             openSettings(client);
             client.tap("检查更新");
         }},
        {"Win_Set_Ctrl_beforeLogin",
         [](Client& client) {
             client.launch();
             // Goes back without logging in, so the settings are opened with no player in the
             // game.
             client.pressBack();
             client.tap("设置");
         },
         TourStop::Unlaunched},
        {"Win_Msg_Ctrl",
         [](Client& client) {
             client.tap("action.speakBTN");
             client.type(0, "御花园的海棠开了，姐妹们同去赏花吧。");
             client.tap("btn.btnspeak");
             // The button sends the first text; the second goes into field 0 again and is left
             // unsent, so the stop ends with a draft in place.
             client.type(0, "给各位姐姐请安");
         }},
        {"Win_Friendp_Ctrl", openCourier},
        {"Win_Friendp_Ctrl_found",
         [](Client& client) {
             openCourier(client);
             client.type(0, "慕容雪");
             // The tap has to come between the two inputs: it acts on the name in field 0, and
             // field 1 is filled only after it.
             client.tap("btn.rob04");
             client.type(1, "520");
         }},
        {"Win_Tgift_Ctrl", [](Client& client) { client.tap("action.keepgiftBTN"); }},
        {"Win_Tgift_Ctrl_waiting",
         [](Client& client) {
             client.tap("action.keepgiftBTN");
             client.tap("领取");
             client.rt().removeWinAward();
         }},
        {"Win_Postbox_Ctrl", [](Client& client) { client.tap("tip.mailrun"); }},
        {"Win_Shop_Ctrl",
         [](Client& client) {
             client.rt().updateWinShop();
             client.rt().win_Shop_Ctrl.update();
             client.tap("材料");
         }},
        {"Win_News_Ctrl", [](Client& client) { fetch(client, {.action = "news"}); }},
    }};

}  // namespace
