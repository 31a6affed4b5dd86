#pragma once

#include "core/state/CardIds.h"
#include "core/state/Dictionary.h"
#include "toolkit/views/Quality.h"

enum class SceneId {
#define SCENE(id, number, Class) id = number,
#include "core/window/SceneKinds.def"
#undef SCENE
};
enum class FightKind { Campaign = 1, GuildBoss, WorldBoss, Arena, Ladder, Plunder, FlagWar, Story = 999 };

/// What a logout resets: the server's data about the signed-in player (`o…`), and what screens tell each
/// other
/// (`current…`). The records in core/records/ give the data's keys their names.
struct SessionState {
    // The keys that any reply may carry.
    Value oStep, oCub, oCul, oCph, oCtb, oCtm, oCgb, oCfg, oAward, oScroll;
    SceneId currentSceneId = SceneId::Team;
    /// The world-message filter: 0 all, 1 system notices, 2 player messages.
    int currentWorldTipType = 0;
    /// The pending-task hint; 0 for none.
    int currentTipSpeakId = 0;
    std::string currentTipSpeakText;
    /// Stamina, and the seconds to its next point.
    int currentMainInfoHealthNow = 0, currentMainInfoHealthMax = 0, currentMainInfoHealthTime = 0;

    // The opening story.
    int currentGamePkId = 1, currentGameSexId = 0, currentGameCharId = 0;
    std::string currentGameName;

    // Battle.
    Value oTask, oPower, oFight, oPoint, oBoss, oChallenge, oRanking, oRob, oTwboss, oTwchallenge, oTwrank;
    FightKind currentFightType = FightKind::Campaign;
    int currentAttackLevelMaxId = 1, currentAttackLevelId = 1;
    int currentAttackRoundMaxId = 0, currentAttackRoundId = 0;
    int currentAttackGateId = 1, currentAttackGateAutoId = 0;
    std::string currentAttackGateName;
    /// 1 while the result window repeats the campaign fight by itself.
    int currentAttackAutoId = 0;
    int currentRobType = 1;

    // Cards. The lists go by team slot, card kind and bag type, each less one; what is absent is not loaded.
    Value oTeam = Value::list(), oBag = Value::list();
    Value oCard = Value::list(), oCardeat = Value::list(), oCardnum = Value::list();
    Value oBoostQA, oBless, oSupplier, oCompose, oRecruit;
    CardKind currentCardType = CardKind::Character;
    /// The slot that the card picker fills; 0 is the member's own.
    int currentCardFlag = 1;
    /// The selected team slot, from 1.
    int currentTeamId = 1;
    /// The card being improved.
    Value currentCardId;
    /// The feed cards picked for devouring.
    CardIds currentCardIds;
    /// The power of the card being replaced.
    double currentCardPower = 0;
    /// The improvement tab, as card kind × 100 + tab, and the name of its request.
    int currentBoostType = 1;
    std::string currentBoostName;
    int currentBagType = 1, currentBagNavType = 1;

    // Guild.
    Value oGlist, oGnews, oGusers, oGuserst, oGmsg, oGbinfo, oGbsort, oGorder, oGwboss, oGwinfo, oGwlist;
    /// The guild tab: 1 campaign, 2 board, 3 members, 4 guild card.
    int currentGuildType = 4;
    /// The campaign tab's right pane: 1 boss, 2 damage ranking.
    int currentGuildFight = 1;
    int currentGuildBossId = 1;

    // Rewards and palace.
    Value oPalace, oSignin, oCheckin, oDaily, oBoard, oPostbox, oNews, oPayratio, oFriendp;
    Value oShop = Value::list();
    int currentPalaceId = 1, currentPalaceSignType = 1;

    bool isInTutorial() const { return oStep.toInt() > 0; }
};
