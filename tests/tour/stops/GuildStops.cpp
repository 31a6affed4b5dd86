/*
 * Walks the guild screens of an account that begins inside a guild. enter opens the guild scene
 * and follows a chain of labels, and confirmWith fills in and submits a dialog. disband and
 * applyToRival build on them to reach the screens for an account without a guild. These steps
 * change the account's guild, so a stop that needs another state builds it itself.
 */
#include "tour/Tour.h"

namespace {

// Taps the targets in order, each on the screen the one before has left, so their order matters.
// With the default empty list only the menu button is tapped, which leaves the client on the guild
// scene itself.
void enter(Client& client, std::initializer_list<const char*> targets = {}) {
    client.tap("menu.menubtn6");
    for (const char* target : targets)
        client.tap(target);
}

// A text's position picks its input field, counting from 0: disband's pair puts 123456 in field 0
// and the address in field 1. The toast is waited out so that the caller's next tap meets a clear
// screen.
void confirmWith(Client& client, std::initializer_list<const char*> texts) {
    int field = 0;
    for (const char* text : texts)
        client.type(field++, text);
    client.tap("确认");
    client.outwaitToast();
}

void disband(Client& client) {
    enter(client, {"宗府", "解散"});
    confirmWith(client, {"123456", "demo@example.com"});
}

// Applying needs an account without a guild, hence the disband first. The same label is tapped
// twice: the first tap leads to the checkbox, the second applies for the ticked entry.
// Guild_Join_Ctrl halts between the two, so it ends with no application made.
void applyToRival(Client& client) {
    disband(client);
    for (const char* target : {"加入", "btn.checkbox", "加入"})
        client.tap(target);
    client.outwaitToast();
}

/// The demo account has set its management data already.
void askForManagementData(Client& client, int prompt) {
    enter(client, {"宗府"});
    // The prompt is forced through p, as an account with its data already set would not be asked.
    // The value goes in once the guild window is open and before the update that puts it on
    // screen; the master stop passes 3, the vice stop 2.
    client.rt().oCgb.set("p", prompt);
    client.rt().guild_Info_Ctrl.update();
    client.type(0, "123456");
}

const Tour kGuild{"guild",
                  {
                      {"Scene_Guild_Ctrl", [](Client& client) { enter(client); }},
                      {"Scene_Guild_Ctrl_outsider", disband},
                      {"Scene_Guild_Ctrl_pending",
                       [](Client& client) {
                           applyToRival(client);
                           client.tap("返回");
                       }},
                      {"Guild_Info_Ctrl", [](Client& client) { enter(client, {"宗府"}); }},
                      {"Guild_Info_Ctrl_donate",
                       [](Client& client) {
                           enter(client, {"宗府", "捐献"});
                       }},
                      {"Guild_List_Ctrl",
                       [](Client& client) {
                           enter(client, {"属员", "btn.checkbox"});
                       }},
                      {"Guild_List_Ctrl_member",
                       [](Client& client) {
                           enter(client, {"属员", "btn.checkbox", "转让"});
                           confirmWith(client, {"123456"});
                       }},
                      {"Guild_Password_Ctrl",
                       [](Client& client) {
                           enter(client, {"属员", "btn.checkbox", "降级"});
                           client.type(0, "123456");
                       }},
                      {"Guild_Apply_Ctrl",
                       [](Client& client) {
                           enter(client, {"属员", "审核"});
                       }},
                      {"Guild_Alert_Ctrl_rename",
                       [](Client& client) {
                           enter(client, {"宗府", "title.topguildrename"});
                           client.type(0, "海棠诗社");
                       }},
                      {"Guild_Alert_Ctrl_disband",
                       [](Client& client) {
                           enter(client, {"宗府", "解散"});
                           // Fills only field 1 and does not confirm, so the guild is kept and the
                           // dialog stays open.
                           client.type(1, "demo@example.com");
                       }},
                      {"Guild_Alert_Ctrl_leave",
                       [](Client& client) {
                           // The guild is handed over first: the window that offers 解散 before the
                           // transfer is where 退出 is tapped after it.
                           enter(client, {"属员", "btn.checkbox", "转让"});
                           confirmWith(client, {"123456"});
                           client.tap("宗府");
                           client.tap("退出");
                       }},
                      {"Guild_Alert_Ctrl_donate",
                       [](Client& client) {
                           enter(client, {"宗府", "捐献", "100"});
                       }},
                      {"Guild_Alert_Ctrl_master", [](Client& client) { askForManagementData(client, 3); }},
                      {"Guild_Alert_Ctrl_vice", [](Client& client) { askForManagementData(client, 2); }},
                      {"Guild_Msg_Ctrl",
                       [](Client& client) {
                           enter(client, {"议事"});
                           client.type(0, "今夜一同征讨九尾狐妖！");
                       }},
                      {"Guild_Creat_Ctrl",
                       [](Client& client) {
                           disband(client);
                           client.tap("创建");
                           client.type(0, "海棠诗社");
                           client.type(1, "123456");
                       }},
                      {"Guild_Join_Ctrl",
                       [](Client& client) {
                           disband(client);
                           client.tap("加入");
                           client.tap("btn.checkbox");
                       }},
                      {"Guild_Join_Ctrl_pending", applyToRival},
                      {"Guild_Order_Ctrl", [](Client& client) { enter(client, {"排行"}); }},
                      {"Guild_Fight_Ctrl", [](Client& client) { enter(client, {"征讨"}); }},
                      {"Guild_Fight_Ctrl_ranking",
                       [](Client& client) {
                           enter(client, {"征讨", "排名"});
                       }},
                      {"Scene_GuildBoss_Ctrl", [](Client& client) { enter(client, {"抢夺"}); }},
                      {"Scene_GuildBoss_Ctrl_phases",
                       [](Client& client) {
                           enter(client, {"抢夺"});
                           // Replaces the whole record so that one view holds f at every value
                           // from 1 to 5, with 2 appearing twice, once with m at 0 and once at 3.
                           // Only entry 10003 carries t. The parse result is dereferenced at once,
                           // so the text must stay valid JSON.
                           client.rt().oGwboss = *Value::parse(R"({"ts": [
                 {"i": 10001, "f": 1, "m": 4}, {"i": 10002, "f": 2, "m": 0}, {"i": 10003, "f": 3, "m": 2, "t": 754},
                 {"i": 10004, "f": 4, "m": 12}, {"i": 10005, "f": 5, "m": 1}, {"i": 10006, "f": 2, "m": 3}]})");
                           // The scene is already open, so it is updated to pick up the replaced
                           // record.
                           client.rt().main_Scene_Ctrl.update();
                       }},
                      {"Guild_Winfo_Ctrl",
                       [](Client& client) {
                           enter(client, {"抢夺", "现在可参战"});
                       }},
                      {"Guild_Wlist_Ctrl",
                       [](Client& client) {
                           enter(client, {"抢夺", "现在可参战", "查看"});
                       }},
                  }};

}  // namespace
