#pragma once

#include <array>
#include <optional>

#include "platform/io/Value.h"
#include "toolkit/MC.h"

class RootBase;

/// A figure through which a home scene opens a feature.
struct Npc {
    Value fighterId;
    /// Spans in braces are highlighted, unless there is a `colour`.
    std::string name;
    /// For the smaller caption of a closed or pending feature.
    std::optional<Colour> colour;
    bool isNew = false;
};

inline constexpr int kGatesPerAct = 5;
enum class GateState { Cleared, Next, Locked };

struct Gate {
    Value mapId;
    /// From 0. The last gate carries the act's name.
    int index = 0;
    Value stars, actName;
    GateState state = GateState::Cleared;
};

/// Named after a window whose panel they fit.
enum class FlowerLayout { Activity = 1, GuildBossInfo, KeepGift, DailyTasks, TopUp, Compose, GuildCampaign };

namespace FuncGame {

View getNPC(const RootBase& rt, const Npc& npc);

/// A campaign gate's building, already at its place on the map.
View getAttackBuild(const RootBase& rt, const Gate& gate);
/// An unknown map has the places of the first.
const std::array<Point, kGatesPerAct>& getTaskMapBuildZoneById(const Value& mapId);

/// The corner flowers of a window's panel, and those of the binding screen, which need no package.
View getBackFlowerBig(const RootBase& rt, FlowerLayout layout);
View getBackFlowerSmall();

}  // namespace FuncGame
