#include "core/net/Conn.h"

#include "core/FuncWinLoad.h"
#include "core/Main.h"
#include "core/data/Pipeline.h"
#include "core/net/Addresses.h"
#include "core/net/SecretMask.h"
#include "core/sdk/BrevExtension.h"
#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "platform/io/Url.h"
#include "toolkit/LiveRows.h"

namespace {

constexpr const char* kNoData = "请求超时。";

/// As many as a list on screen keeps rows: more would cost time and memory to build, and never show. A reply
/// within the size limit could list millions of entries.
constexpr std::size_t kMostListItems = LiveRows::kMostRows;

/// The reply's object; an absent value for a reply that says nothing; nothing for one that cannot be read.
std::optional<Value> decode(const Request& request, const HttpResponse& response, ChannelHealth& health) {
    const auto unreadable = [&](const std::string& reason) -> std::optional<Value> {
        health.failed("request \"" + request.source() + "\" failed: " + reason);
        return std::nullopt;
    };
    if (!response.succeeded()) return unreadable(response.error);
    if (response.body.empty()) {
        Log::debug(kNoData);
        return unreadable(kNoData);
    }
    const auto variables = Url::decodeVariables(response.body);
    if (!variables) return unreadable("the reply is not URL-encoded");
    const auto json = variables->find("v");
    if (json == variables->end() || json->second.empty() || json->second == "[]" || json->second == "{}") {
        health.worked();
        return Value();
    }

    const auto reply = Value::parse(json->second, kMostListItems);
    if (!reply || !reply->isObject()) return unreadable("the reply is no JSON object");
    health.worked();
    if (Log::isVerbose()) {
        // One byte more than the line keeps tells it that the reply goes on.
        Log::debug(SecretMask::reply(*reply).json(Log::kMaxLineBytes + 1));
        Log::debug(std::string(84, '='));
    }
    return reply;
}

void fetchDeviceIds(Main& rt, const Request& request) {
    if (!rt.brevAneExt || rt.gamePlat == "60") return;
    if (rt.gamePlat == "ios") rt.gameIDFAId = rt.brevAneExt->getIDFA();
    if (request.action == "server") rt.gameDeviceId = rt.brevAneExt->getOpenUDID();
}

}  // namespace

std::unique_ptr<HttpRequest> Conn::getData(Main& rt, const Request& request) {
    Runtime& runtime = Runtime::current();
    fetchDeviceIds(rt, request);
    const std::string url = Addresses::onMainChannel(rt, request);
    Log::debug("[" + rt.gamePlat + "_url]=" + SecretMask::url(url));
    Log::debug("paremeter============" + request.action + (request.title.empty() ? "" : " " + request.title));

    return runtime.http.get(
        url, [&rt, request, loadtimebegin = runtime.clock.ticks()](const HttpResponse& response) {
            if (response.succeeded()) rt.loadtime = Runtime::current().clock.ticks() - loadtimebegin;
            const auto reply = decode(request, response, rt.loaderHealth);
            // After a failure the overlay stays, with its close button, as the only sign of it.
            if (!reply) return;
            if (reply->isPresent()) FuncSetData::returnData(rt, request, *reply);
            FuncWinLoad::removeLoad(rt);
        });
}

std::unique_ptr<HttpRequest> ConnTalk::getData(Main& rt, const Request& request) {
    return Runtime::current().http.get(Addresses::onTalkChannel(rt, request),
                                       [&rt, request](const HttpResponse& response) {
                                           const auto reply = decode(request, response, rt.loaderTalkHealth);
                                           if (reply && request.source() == "scroll")
                                               FuncSetData::setScroll(rt, *reply, request.code);
                                       });
}
