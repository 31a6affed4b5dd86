#pragma once

#include "core/net/Query.h"
#include "core/records/Campaign.h"

class Main;
enum class FightKind;

/// The code of a fight's request. It names the window that the playback returns to.
enum class FightCode { Campaign = 1, WorldBoss, Arena, GuildBoss, Ladder, Plunder, FlagWar, Story = 999 };

/// The values of the root's `fightType`. That of a sweep also goes into its request.
namespace CampaignRequest {

inline constexpr int kFight = 0, kFiveSweeps = 1, kSweepAll = 2;

}  // namespace CampaignRequest

/// The ways into a fight.
namespace Battles {

/// Asks for a fight. The playback names `opponent` unless the record names someone.
void fight(Main& rt, FightKind kind, const std::string& opponent, const Query& query);

/// Whether the player can pay for so many campaign fights; if not, offers to buy stamina.
bool checkStamina(Main& rt, int fights = 1);

/// Makes `gate` the one that the map shows, the playback names and "again" repeats.
void enterGate(Main& rt, GateId gate);
/// Fights the gate entered last.
void fightGate(Main& rt, const Value& difficulty, const std::string& title = {});
/// Fights `gate`, which is entered only when the server grants the fight.
void fightNextGate(Main& rt, GateId gate);

}  // namespace Battles
