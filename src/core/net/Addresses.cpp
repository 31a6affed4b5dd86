/*
 * Builds request URLs from the state on the root. On the main channel `server` goes to the account
 * server, `login` to the zone's login script and other actions to its `ac.php`; the talk channel
 * uses `an.php`. The script name is appended directly to `currentServerUrl`, which therefore has
 * to end in a slash.
 */
#include "core/net/Addresses.h"

#include "core/Main.h"
#include "platform/Runtime.h"

namespace {

bool isPlatform60(const Main& rt) {
    return rt.gamePlat == "60";
}

/// The last five digits of the clock, which keep caches from answering.
std::string stamp() {
    constexpr Milliseconds kFiveDigits = 100000;
    // A clock that ends in 00042 leaves 42; adding 100000 gives 100042, and dropping the first
    // digit gives "00042". Without the addition the leading zeros would be lost.
    return std::to_string(Runtime::current().clock.now() % kFiveDigits + kFiveDigits).substr(1);
}

Query zoneQuery(const Main& rt) {
    return rt.isMobile() || isPlatform60(rt) ? Query().add("cookies", 1) : Query();
}

void addIdfa(Query& query, const Main& rt) {
    // Platform 60 sends no such pair, in line with `fetchDeviceIds`, which does not ask for the id
    // there.
    if (!isPlatform60(rt)) query.addEncoded("idfa", rt.gameIDFAId);
}

// `pairs` starts with "&", which is dropped: "&t=00042" becomes "?t=00042" after the script. It
// must not be empty, or `substr` throws.
std::string address(const std::string& script, const std::string& pairs) {
    return script + "?" + pairs.substr(1);
}

std::string accountAddress(const Main& rt, const Request& request) {
    // Platform 60 uses its own account server only if the build names one, and otherwise the
    // common one.
    const bool hasOwnServer = isPlatform60(rt) && !rt.build.accountServer60.empty();
    const std::string& host = hasOwnServer ? rt.build.accountServer60 : rt.build.accountServer;
    Query query;
    query.add("from", rt.gameDevice).add("channelid", rt.gameChannelId).add("deviceid", rt.gameDeviceId);
    query.add("v", rt.gameVer).add("s", rt.gameVerCode);
    addIdfa(query, rt);
    query.add("t", stamp());
    return address(host + "/bvqtn/" + rt.gamePlat + "_member/member.php",
                   query.text() + request.query.text());
}

std::string zoneLoginAddress(const Main& rt) {
    Query query = zoneQuery(rt);
    query.add("gameplat", rt.gamePlat).add("channelid", rt.gameChannelId).add("bvsid", rt.currentServerId);
    // The zone login sends `user_id` and `user_sk`, whereas later actions send `suser_id` and
    // `suser_sk`.
    query.add("bvuid", rt.user_id).add("bvusk", rt.user_sk);
    addIdfa(query, rt);
    return address(rt.currentServerUrl + "login.php", query.text());
}

std::string actionAddress(const Main& rt, const Request& request) {
    // `mt` reports how long the last successful main-channel request took, as measured in
    // `Conn::getData`.
    const Query timing = zoneQuery(rt).add("t", stamp()).add("mt", rt.loadtime);
    const Query player = Query()
                             .add("pid", rt.gamePlat)
                             .add("cid", rt.gameChannelId)
                             .add("uid", rt.suser_id)
                             .add("usk", rt.suser_sk);
    // The action stands between the two queries and is joined as it is, so its name must need no
    // URL encoding.
    return address(rt.currentServerUrl + "ac.php",
                   timing.text() + "&ac=" + request.action + player.text() + request.query.text());
}

}  // namespace

std::string Addresses::onMainChannel(const Main& rt, const Request& request) {
    if (request.action == "server") return accountAddress(rt, request);
    if (request.action == "login") return zoneLoginAddress(rt);
    return actionAddress(rt, request);
}

// Unlike `actionAddress`, this sends neither the player's pairs nor the load time.
std::string Addresses::onTalkChannel(const Main& rt, const Request& request) {
    return address(rt.currentServerUrl + "an.php",
                   zoneQuery(rt).add("t", stamp()).text() + "&ac=" + request.action + request.query.text());
}
