/*
 * Sends requests on two channels, each with its own loader in `Main`, and stops with a message
 * where a zone is needed but not chosen.
 */
#include "core/net/Request.h"

#include "core/FuncWinLoad.h"
#include "core/Main.h"
#include "core/net/Conn.h"
#include "toolkit/Toast.h"

namespace {

bool requireZone(Main& rt) {
    const bool chosen = !rt.currentServerUrl.empty() && rt.currentServerId > 0;
    if (!chosen) FuncConfirm::stateTweenMc(rt, "服务器地址错误，请重新登陆！");
    return chosen;
}

}  // namespace

void FuncSetData::getData(Main& rt, const Request& request) {
    // The match is exact: "login" skips the zone check, "login&a=1" would not.
    if (request.action != "server" && request.action != "login" && !requireZone(rt)) return;
    FuncWinLoad::updateLoad(rt);
    // Let go first, since a plain assignment would start the new request before releasing the old
    // one.
    rt.loader.reset();
    rt.loader = Conn::getData(rt, request);
}

void FuncSetData::sendAction(Main& rt, const Query& query, int code, const std::string& title) {
    getData(rt, {"action", query, code, title});
}

void FuncTalkData::getData(Main& rt, const Request& request) {
    if (!requireZone(rt)) return;
    rt.loaderTalk.reset();
    rt.loaderTalk = ConnTalk::getData(rt, request);
}
