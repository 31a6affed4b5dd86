#pragma once

#include <vector>

#include "core/records/Campaign.h"
#include "core/window/Screen.h"

/// The campaign map: one act's five gates, the list of the acts reached, and the choice of difficulty.
class Win_Attack_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
    void update() override;
    /// Redraws the map, and the act list where the progress has overtaken it.
    void updateTask();
    /// Redraws the difficulty button.
    void updateLevel();

private:
    void followProgress();
    void addAct(MC& map, const ActRecord& act, const ActDescription& description);
    void addGuard(MC& map, const ActRecord& act, const ActDescription& description);
    void addGate(MC& map, const GateRecord& gate, int index, const ActDescription& description);

    void updateNav();
    void markShownAct();
    void toggleSelector();
    void chooseDifficulty(int difficulty);

    Layer task_MC{*this}, level_MC{*this}, nav_MC{*this}, selector_MC{*this};
    /// The furthest act when the list was drawn. The root's own figure may have been raised since by `ctm`.
    int listedFurthestAct = 0;
    /// Each act's swords icon, from the furthest act down.
    std::vector<Ref<DisplayObject>> swords;
};
