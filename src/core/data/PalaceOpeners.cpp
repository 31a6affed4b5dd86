/*
 * Opens palace windows and gets them their data. An opener first has the root put up the window,
 * then draws it from stored data or sends a request, so that the setter for the reply finds the
 * window open. The palace and the postbox use what is stored only while their pending counter is
 * clear.
 */
#include "core/Navigation.h"
#include "core/data/Openers.h"
#include "core/net/ScrollRequest.h"
#include "core/records/Pending.h"

using FuncSetData::getData;

namespace {

void openPostbox(Main& rt, bool useStored) {
    rt.updateWinPostbox();
    showOrFetch(rt, rt.win_Postbox_Ctrl, useStored, {.action = "postbox", .title = "获取邮箱数据"});
}

}  // namespace

void Open::palace(Main& rt) {
    if (Pending{rt.oCph}.has(Pending::Palace) || !rt.oPalace) return freshPalace(rt);
    scene(rt, SceneId::Palace);
}

// Only the scene id changes here; `setPalace` updates the main scene once the reply has come.
void Open::freshPalace(Main& rt) {
    rt.currentSceneId = SceneId::Palace;
    getData(rt, {.action = "palace"});
}

void Open::playerInfo(Main& rt) {
    rt.updateWinInfo();
    rt.win_Info_Ctrl.update();
}

void Open::settings(Main& rt) {
    rt.updateWinSet();
    rt.win_Set_Ctrl.update();
}

void Open::postbox(Main& rt) {
    openPostbox(rt, !Pending{rt.oCph}.has(Pending::Mail) && rt.oPostbox);
}

void Open::freshPostbox(Main& rt) {
    openPostbox(rt, false);
}

void Open::keepGift(Main& rt) {
    rt.updateWinTgift();
    getData(rt, {.action = "tgift", .title = "获取留存礼包数据"});
}

void Open::worldBoard(Main& rt) {
    rt.updateWinMsg(rt.main_Scene_Ctrl);
    // `kWholeBoard` is the code that `setScroll` looks for before it redraws the whole window and
    // not just its messages.
    getData(rt, ScrollRequest::board(rt.currentWorldTipType, ScrollRequest::kWholeBoard));
}

void Open::topUp(Main& rt) {
    // This opener and the three below share `currentPayNavType`, and each sets it before its
    // window goes up.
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
