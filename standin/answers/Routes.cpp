#include "standin/answers/Routes.h"

#include "standin/answers/Accounts.h"
#include "standin/answers/Areas.h"
#include "standin/answers/CommonKeys.h"
#include "standin/answers/WorldBoard.h"
#include "standin/model/Guide.h"

namespace standin {
namespace {

const Routes& routes() {
    static const Routes all = [] {
        Routes merged;
        for (const auto area : {accountRoutes, homeRoutes, storyRoutes, teamRoutes, improvementRoutes,
                                storehouseRoutes, marketRoutes, campaignRoutes, staminaRoutes, contestRoutes,
                                plunderRoutes, guildRoutes, guildWarRoutes, palaceRoutes, rewardRoutes,
                                taskRoutes, socialRoutes, worldBoardRoutes, paymentRoutes}) {
            merged.merge(area());
        }
        return merged;
    }();
    return all;
}

}  // namespace

Wire replyTo(const Request& request) {
    const std::string key = request.text("key");
    return routes().contains(key) ? Wire{{"key", key}} : Wire{};
}

Wire answerPlayer(const Visit& visit, Player& player) {
    const std::string action = visit.request.text("ac");
    const std::string name = action == "action" || action == "items" ? visit.request.text("key") : action;
    require(routes().contains(name), "无法识别的请求。");

    const Player before = player;
    Call call{visit, player, replyTo(visit.request)};
    player.catchUp(visit.now);
    admitWaitingApplicant(call);
    routes().at(name)(call);
    guide::follow(player, name);
    addCommonKeys(call, before);
    return call.reply;
}

}  // namespace standin
