#include "standin/answers/Call.h"

#include "standin/answers/Records.h"
#include "standin/model/Guide.h"

namespace standin {

Guild& Call::guild() const {
    Guild* guild = state.guildOf(player.id);
    require(guild, "您还没有加入宗府。");
    return *guild;
}

Member& Call::membership() const {
    return *findById(guild().members, player.id);
}

Bundle Call::grant(Bundle gift) {
    // One level at a time while the guide runs, so that no lesson is skipped.
    if (player.lesson > 0) {
        gift.experience = std::min(gift.experience, player.experienceToLevelUp() - player.experience);
    }
    const int level = player.level;
    player.receive(gift);
    if (player.level == level) return gift;
    const Bundle props = guide::reachLevel(player);
    player.receive(props);
    return gift += props;
}

void Call::award(const Bundle& gift) {
    reply.set("pgain", gainRecord(grant(gift)));
}

}  // namespace standin
