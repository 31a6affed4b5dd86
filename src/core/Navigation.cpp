#include "core/Navigation.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Pending.h"

using FuncSetData::getData;

void Open::scene(Main& rt, SceneId id) {
    rt.currentSceneId = id;
    rt.main_Scene_Ctrl.update();
}

void Open::battleHub(Main& rt) {
    if (rt.oTaskdes) return scene(rt, SceneId::Battle);
    rt.currentSceneId = SceneId::Battle;
    getData(rt, {.action = "taskdes", .title = "获取任务描述数据"});
}

void Open::palace(Main& rt) {
    if (Pending{rt.oCph}.has(Pending::Palace) || !rt.oPalace) return freshPalace(rt);
    scene(rt, SceneId::Palace);
}

void Open::freshPalace(Main& rt) {
    rt.currentSceneId = SceneId::Palace;
    getData(rt, {.action = "palace"});
}

void Open::playerInfo(Main& rt) {
    rt.updateWinInfo();
    rt.win_Info_Ctrl.update();
}

void Open::stamina(Main& rt) {
    rt.updateWinHealth();
    if (rt.oPower) return rt.win_Health_Ctrl.update();
    getData(rt, {.action = "power"});
}

void Open::postbox(Main& rt) {
    if (Pending{rt.oCph}.has(Pending::Mail) || !rt.oPostbox) return freshPostbox(rt);
    rt.updateWinPostbox();
    rt.win_Postbox_Ctrl.update();
}

void Open::freshPostbox(Main& rt) {
    rt.updateWinPostbox();
    getData(rt, {.action = "postbox", .title = "获取邮箱数据"});
}

void Open::keepGift(Main& rt) {
    rt.updateWinTgift();
    getData(rt, {.action = "tgift", .title = "获取留存礼包数据"});
}

void Open::worldBoard(Main& rt) {
    rt.updateWinMsg(rt.main_Scene_Ctrl);
    getData(rt, {.action = "scroll&c=" + std::to_string(rt.currentWorldTipType), .code = 1});
}

void Open::topUp(Main& rt) {
    rt.currentPayNavType = PayTab::TopUp;
    rt.updateWinPay();
    getData(rt, {.action = "payratio",
                 .query = Query().add("a", rt.gameChannelId),
                 .code = 1,
                 .title = "获取充值数据"});
}

void Open::greeting(Main& rt) {
    rt.currentPayNavType = PayTab::Greeting;
    rt.updateWinNewLandAward();
    getData(rt, {.action = "signin", .code = 1, .title = "获取请安数据"});
}

void Open::dailyTasks(Main& rt) {
    rt.currentPayNavType = PayTab::Daily;
    rt.updateWinDaily();
    getData(rt, {.action = "daily", .title = "获取日常任务数据"});
}

void Open::activityBoard(Main& rt) {
    rt.currentPayNavType = PayTab::Activities;
    rt.updateWinBoard();
    getData(rt, {.action = "board", .title = "获取活动公告数据"});
}

void Open::giftBag(Main& rt) {
    rt.currentBagType = rt.currentBagNavType = 1;
    rt.updateWinBag(rt.main_Scene_Ctrl);
    getData(rt, {.action = "bag", .query = Query().add("a", rt.currentBagType), .title = "获取仓库数据"});
}

void Open::supplier(Main& rt) {
    rt.updateWinSupplier(rt.main_Scene_Ctrl);
    if (rt.oSupplier) return rt.win_Supplier_Ctrl.update();
    getData(rt, {.action = "marketb", .title = "集市商铺"});
}

void Open::worldBoss(Main& rt) {
    rt.updateWinBoss(rt.main_Scene_Ctrl);
    getData(rt, {.action = "unboss", .title = "获取世界BOSS数据"});
}

void Open::arena(Main& rt) {
    rt.updateWinChallenge(rt.main_Scene_Ctrl);
    getData(rt, {.action = "fight", .title = "获取擂台数据"});
}
