/*
 * Leads a main-channel reply through its steps in a fixed order, and takes a session down.
 * `returnData` finds the one setter for the reply by searching the areas' tables, and the first
 * match wins.
 */
#include "core/data/Pipeline.h"

#include "core/Main.h"
#include "core/Music.h"
#include "core/PackageChain.h"
#include "core/data/Routes.h"
#include "toolkit/Toast.h"

namespace {

// Functions and not tables, because the payment table is only built at run time, on its first use.
constexpr Routes (*kAreas[])() = {
    entryRoutes, battleRoutes, cardRoutes, payRoutes, guildRoutes, palaceRoutes,
};

bool lists(std::string_view names, const std::string& name) {
    // The added spaces make whole names match: "j1" is not found in "j12 j14". An empty name is
    // refused first, since its two spaces would be found in an empty list.
    return !name.empty() && (" " + std::string(names) + " ").find(" " + name + " ") != std::string::npos;
}

Route::Setter findSetter(const std::string& source, const Value& reply) {
    for (const auto area : kAreas) {
        for (const Route& route : area()) {
            if (source == "action" ? lists(route.keys, reply["key"].text()) : lists(route.sources, source))
                return route.setter;
        }
    }
    return nullptr;
}

void setAward(Main& rt, const Value& reply) {
    if (!store(rt.oAward, reply["pgain"])) return;
    rt.updateWinAward();
    rt.win_Award_Ctrl.update();
}

}  // namespace

void FuncSetData::returnData(Main& rt, const Request& request, const Value& reply) {
    rt.pendingUpdates.hold();
    // The common keys go first, because setters such as the guild's redraw from them.
    setInit(rt, reply);
    if (const auto setter = findSetter(request.source(), reply)) setter(rt, reply, request.code);
    setAward(rt, reply);
    if (const Value verdict = reply["stat"]; verdict.isText() && verdict)
        FuncConfirm::stateTweenMc(rt, verdict.text());
    rt.pendingUpdates.release();
}

void FuncSetData::setGameExit(Main& rt) {
    rt.removePlayerWindows();
    rt.removeConfirm();
    rt.removeNewHand();
    rt.packageChain->stop();
    rt.music->removeSound();
    rt.removePalaceProgress();
    rt.removeGlobalProgress();
    // Assigning through the base resets only the `SessionState` part of the root. It comes after
    // the windows and timers have been removed.
    static_cast<SessionState&>(rt) = {};
}

void FuncSetData::returnToLogin(Main& rt) {
    setGameExit(rt);
    rt.removeGameStart();
    rt.removeServerJoin();
    rt.updateServerLogin();
}
