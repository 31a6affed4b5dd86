/*
 * Opens scenes and windows, choosing between data the root already holds and a new request. Where
 * a record can be reused, the plain opener shows it at once, and its fresh counterpart goes to the
 * server regardless. Selectors such as the current scene, pay tab or card kind are shared through
 * the root, so they are set before the window is made or the request is sent.
 */
#include "core/Navigation.h"

#include "core/Main.h"
#include "core/net/CardRequest.h"
#include "core/net/ScrollRequest.h"
#include "core/records/CardLists.h"
#include "core/records/Pending.h"

using FuncSetData::getData;

void Open::scene(Main& rt, SceneId id) {
    rt.currentSceneId = id;
    rt.main_Scene_Ctrl.update();
}

// Without the task descriptions the scene is only noted as current, and the scene host is not
// updated here.
void Open::battleHub(Main& rt) {
    if (rt.oTaskdes) return scene(rt, SceneId::Battle);
    rt.currentSceneId = SceneId::Battle;
    getData(rt, {.action = "taskdes", .title = "获取任务描述数据"});
}

void Open::palace(Main& rt) {
    // A pending palace notice overrides the held record, so stale data is not shown after the
    // server has signalled news.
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

void Open::settings(Main& rt) {
    rt.updateWinSet();
    rt.win_Set_Ctrl.update();
}

void Open::stamina(Main& rt) {
    if (!rt.oPower) return freshStamina(rt);
    rt.updateWinHealth();
    rt.win_Health_Ctrl.update();
}

void Open::freshStamina(Main& rt) {
    rt.updateWinHealth();
    getData(rt, {.action = "power"});
}

void Open::postbox(Main& rt) {
    // Held mail is reused only while no new mail is pending.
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
    // Asks for the whole board, whereas the global timer asks for the lines only while this window
    // is open.
    getData(rt, ScrollRequest::board(rt.currentWorldTipType, ScrollRequest::kWholeBoard));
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
    // Both selectors go back to 1, so the query below asks for type 1 whatever was shown last.
    rt.currentBagType = rt.currentBagNavType = 1;
    rt.updateWinBag(rt.main_Scene_Ctrl);
    getData(rt, {.action = "bag", .query = Query().add("a", rt.currentBagType), .title = "获取仓库数据"});
}

void Open::supplier(Main& rt) {
    // The four market windows from here to compose follow one pattern: a held record is shown
    // without a request, however old it is. Use the fresh variant when the contents must be
    // current.
    if (!rt.oSupplier) return freshSupplier(rt);
    rt.updateWinSupplier(rt.main_Scene_Ctrl);
    rt.win_Supplier_Ctrl.update();
}

void Open::freshSupplier(Main& rt) {
    rt.updateWinSupplier(rt.main_Scene_Ctrl);
    getData(rt, {.action = "marketb", .title = "集市商铺"});
}

void Open::recruit(Main& rt) {
    if (!rt.oRecruit) return freshRecruit(rt);
    rt.updateWinRecruit(rt.main_Scene_Ctrl);
    rt.win_Recruit_Ctrl.update();
}

void Open::freshRecruit(Main& rt) {
    rt.updateWinRecruit(rt.main_Scene_Ctrl);
    getData(rt, {.action = "markete", .title = "集市招募"});
}

void Open::bless(Main& rt) {
    if (!rt.oBless) return freshBless(rt);
    rt.updateWinBless(rt.main_Scene_Ctrl);
    rt.win_Bless_Ctrl.update();
}

void Open::freshBless(Main& rt) {
    rt.updateWinBless(rt.main_Scene_Ctrl);
    getData(rt, {.action = "marketa", .title = "集市神技"});
}

void Open::compose(Main& rt) {
    if (!rt.oCompose) return freshCompose(rt);
    rt.updateWinCompose();
    rt.win_Compose_Ctrl.update();
}

void Open::freshCompose(Main& rt) {
    rt.updateWinCompose();
    getData(rt, {.action = "marketc", .title = "集市合成"});
}

void Open::cardsToImprove(Main& rt, CardKind kind) {
    // The held card list serves only if it is of the wanted kind; a list of another kind leads to
    // a new request.
    if (!ofKind(rt.oCard, kind)) return freshCardsToImprove(rt, kind);
    rt.currentCardType = kind;
    rt.updateWinDefend(rt.main_Scene_Ctrl);
    rt.win_Defend_Ctrl.update();
}

void Open::freshCardsToImprove(Main& rt, CardKind kind) {
    rt.currentCardType = kind;
    rt.updateWinDefend(rt.main_Scene_Ctrl);
    getData(rt, CardRequest::list(kind, CardRequest::kForImprovement));
}

void Open::member(Main& rt) {
    // Team ids count from 1 and the array from 0, so id 2 reads place 1. The id must be at least 1
    // here.
    if (!rt.oTeam[rt.currentTeamId - 1]) return freshMember(rt);
    rt.updateWinChar(rt.main_Scene_Ctrl);
    rt.win_Char_Ctrl.update();
}

void Open::freshMember(Main& rt) {
    rt.updateWinChar(rt.main_Scene_Ctrl);
    getData(rt, {.action = "team", .code = 1});
}

void Open::cardPicker(Main& rt, const Caller& caller) {
    // The kind comes from the root instead of a parameter, so the caller has to set
    // currentCardType beforehand.
    if (!ofKind(rt.oCard, rt.currentCardType)) return freshCardPicker(rt, caller);
    rt.updateWinCardList(caller);
    rt.win_CardList_Ctrl.update();
}

void Open::freshCardPicker(Main& rt, const Caller& caller) {
    rt.updateWinCardList(caller);
    getData(rt, CardRequest::list(rt.currentCardType, CardRequest::kForTeam));
}

// Sends no request, since the caller supplies the card itself.
void Open::cardDetail(Main& rt, const Caller& caller, CardKind kind, const Value& card) {
    rt.currentCardType = kind;
    rt.updateWinShow(caller, card);
    rt.win_Show_Ctrl.update();
}

void Open::improvement(Main& rt, const Caller& caller, CardKind kind, const Value& cardId) {
    const bool isCharacter = kind == CardKind::Character;
    rt.currentCardType = kind;
    // The name kept here is also the action of the request below, so the two cannot differ: a
    // character sends boostpa, any other kind boostqa.
    rt.currentBoostName = isCharacter ? "boostpa" : "boostqa";
    // Starts on the tab at index 0 of this kind, replacing the tab left from an earlier visit.
    rt.currentBoostType = improvementTabCode(kind, 0);
    rt.updateWinImprove(caller);
    getData(rt, {.action = rt.currentBoostName,
                 .query = cardId.isPresent() ? Query().add("a", cardId) : Query(),
                 .code = 1});
}

void Open::worldBoss(Main& rt) {
    rt.updateWinBoss(rt.main_Scene_Ctrl);
    getData(rt, {.action = "unboss", .title = "获取世界BOSS数据"});
}

void Open::arena(Main& rt) {
    rt.updateWinChallenge(rt.main_Scene_Ctrl);
    getData(rt, {.action = "fight", .title = "获取擂台数据"});
}

void Open::campaign(Main& rt) {
    // Unlike most openers that need data, this one makes no window before asking; without the task
    // record it just sends the request.
    if (!rt.oTask) return getData(rt, {.action = "task"});
    rt.updateWinAttack(rt.main_Scene_Ctrl);
    rt.win_Attack_Ctrl.update();
}

// The ladder and the plunder window ask the server at every opening and do not look for a held
// record.
void Open::ladder(Main& rt) {
    rt.updateWinRanking(rt.main_Scene_Ctrl);
    getData(rt, {.action = "ranking"});
}

void Open::plunder(Main& rt) {
    rt.updateWinRob(rt.main_Scene_Ctrl);
    getData(rt, {.action = "rob"});
}
