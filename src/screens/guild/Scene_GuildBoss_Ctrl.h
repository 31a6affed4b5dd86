#pragma once

#include <optional>

#include "core/records/FlagWar.h"
#include "core/window/Scene_Ctrl.h"

class TextSc;

/// The flag war's six buildings. Between replies, its timer moves the one under the guild's flag through the
/// phases.
class Scene_GuildBoss_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateBuildings();
    void addBuilding(MC& field, int index, const FlagBuilding& building);
    void enter(const FlagBuilding& building);

    FlagBuilding tracked() const;
    void moveTracked(FlagBuilding::State state);
    void countDownToFight();
    void countDownToReward();

    Layer buildings{*this};
    /// The index of the building under the guild's flag, and its caption.
    std::optional<int> infoTimeEle;
    Ref<TextSc> infoTime;
};
