/*
 * Stores the replies about the palace, its daily windows, gifts and messages, and redraws what
 * shows them. The table near the end leads the reply pipeline to one setter, by request source or
 * by echoed action key. `setScroll` stands outside the unnamed namespace because the talk channel
 * also calls it directly, without the table.
 */
#include "core/Main.h"
#include "core/data/GuideHook.h"
#include "core/data/Pipeline.h"
#include "core/data/Routes.h"
#include "core/net/ScrollRequest.h"
#include "core/records/KeepGift.h"
#include "screens/entry/Main_Menu_Ctrl.h"
#include "screens/shop/Win_Friendp_Ctrl.h"
#include "screens/shop/Win_Msg_Ctrl.h"

namespace {

void setPalace(Main& rt, const Value& reply, int code) {
    if (!store(rt.oPalace, reply["palace"])) return;
    rt.main_Scene_Ctrl.update();
    if (code > 0) rt.clean(rt.main_Scene_Ctrl);
    // Reached only when the reply carried palace data, so the guide cannot move on without it. At
    // 4001, for example, it goes on to 4002.
    advanceGuide(rt, {4001, 4002, 4011, 4012, 4021, 4022});
}

void setSignin(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oSignin, reply["signin"], rt.win_NewLandAward_Ctrl);
}

void setCheckin(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oCheckin, reply["checkin"], rt.win_Sign_Ctrl);
}

void setDaily(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oDaily, reply["daily"], rt.win_Daily_Ctrl);
}

void setBoard(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oBoard, reply["board"], rt.win_Board_Ctrl);
}

void setPostBox(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oPostbox, reply["postbox"], rt.win_Postbox_Ctrl);
}

void setNews(Main& rt, const Value& reply, int) {
    if (!store(rt.oNews, reply["news"])) return;
    // The reply itself puts the news window up, so it need not be open beforehand.
    rt.updateWinNews();
    rt.win_News_Ctrl.update();
}

void setShop(Main& rt, const Value& reply, int) {
    const Value shop = reply["marketd"];
    // `t` counts from 1 and the stored list from 0, so a `t` of 2 fills index 1. Below 1 the index
    // would be negative, and the reply is dropped.
    if (shop["t"].toInt() < 1) return;
    rt.oShop.set(shop["t"].toInt() - 1, shop["ts"]);
    rt.win_Shop_Ctrl.update();
}

void setTgift(Main& rt, const Value& reply, int) {
    if (!store(rt.oTgift, reply["tgift"])) return;
    // The window is kept only while a gift is left; the reply that reports the last one gone
    // removes it.
    if (KeepGift{rt.oTgift}.isAnyLeft()) return rt.win_Tgift_Ctrl.update();
    rt.removeWinTgift();
}

void setFriendp(Main& rt, const Value& reply, int code) {
    // The result is stored even if the window has been closed in the meantime.
    const bool hasResult = store(rt.oFriendp, reply["friendp"]);
    if (!rt.win_Friendp_Ctrl) return;
    if (code == Win_Friendp_Ctrl::kTransfer) {
        // An `rs` of 1 empties the stored result, even one that this reply brought, before the
        // window is redrawn. With another `rs` it is redrawn from what is stored.
        if (reply["rs"] == 1) rt.oFriendp = {};
        rt.win_Friendp_Ctrl.update();
    } else if (hasResult) {
        rt.win_Friendp_Ctrl->updateFight();
    }
}

void setFriendpm(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oFriendp, reply["friendp"], rt.win_Friendp_Ctrl);
}

void setRename(Main& rt, const Value& reply, int) {
    if (!reply["cub"]) return;
    rt.cleanWins();
    rt.win_Info_Ctrl.update();
}

void setWorldSpeak(Main& rt, const Value& reply, int) {
    if (!store(rt.oScroll, reply["scroll"]) || !rt.win_Msg_Ctrl) return;
    rt.win_Msg_Ctrl->updateMsg();
    rt.win_Msg_Ctrl->updateBtn();
}

// An action reply is matched by its key alone, so `h6` and `h7` go to `setFriendp`, while a
// `friendp` request goes to `setFriendpm`; both store into `oFriendp`.
constexpr Route kRoutes[] = {
    {"palace", "k1 k2 k3 k5 k6", setPalace},
    {"signin", "i10", setSignin},
    {"checkin", "i4 i5", setCheckin},
    {"daily", "i6 i7 i9", setDaily},
    {"board", "", setBoard},
    {"postbox", "i1", setPostBox},
    {"news", "", setNews},
    {"marketd", "", setShop},
    {"tgift", "i8", setTgift},
    {"", "h6 h7", setFriendp},
    {"friendp", "", setFriendpm},
    {"", "i3", setRename},
    {"scroll", "", FuncSetData::setScroll},
    {"", "i2", setWorldSpeak},
};

}  // namespace

void FuncSetData::setScroll(Main& rt, const Value& reply, int code) {
    if (!store(rt.oScroll, reply["scroll"])) return;
    // The menu's world line is refreshed for every code, as it does not depend on the message
    // window being open.
    if (rt.main_Menu_Ctrl) rt.main_Menu_Ctrl->updateWorld();
    if (code == ScrollRequest::kWholeBoard) return rt.win_Msg_Ctrl.update();
    if (rt.win_Msg_Ctrl) rt.win_Msg_Ctrl->updateMsg();
}

Routes palaceRoutes() {
    return kRoutes;
}
