#pragma once

#include "core/window/Scene_Ctrl.h"
#include "screens/common/SceneFigure.h"
#include "toolkit/views/Quality.h"

/// The improvement hub: a figure for each kind of card.
class Scene_Defend_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    static constexpr SceneFigure kCharacters{102004, "人物", {170, 290}};
    static constexpr SceneFigure kEquipment{108001, "装备", {490, 250}};
    static constexpr SceneFigure kSkills{107005, "技能", {700, 290}};

    struct Entry {
        CardKind kind;
        SceneFigure figure;
    };
    static constexpr Entry kEntries[] = {
        {CardKind::Character, kCharacters}, {CardKind::Equipment, kEquipment}, {CardKind::Skill, kSkills}};

    /// Only equipment waits for its level.
    static bool isOpen(const Main& rt, CardKind kind);

    void update() override;

private:
    void addFrame() override;

    Layer figures{*this};
};
