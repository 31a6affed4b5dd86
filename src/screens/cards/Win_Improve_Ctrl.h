#pragma once

#include "core/records/Improvement.h"
#include "core/window/Win_Ctrl.h"

struct ImprovementTab;

/// Improves one card: the card on the left, and on the right the page of the tab `currentBoostType`.
class Win_Improve_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// Asks for `card`'s figures on the tab `currentBoostName`.
    static void fetchOpenTab(Main& rt, const CardRecord& card);

    void update() override;

    /// Sends an action on the card as drawn; `extra` is its last pair.
    void act(const char* key, const char* extraName, const Value& extra);
    /// Nearly every tap here does this.
    void forgetFeedPicks();

    /// 1 while gold is to make up for missing material. It outlasts a redraw, but not a change of tab.
    int currentStoneType = 0;

private:
    void addFrame() override;
    void addCard(MC& view);
    void addTab(MC& view, const ImprovementTab& tab);

    void switchTo(const ImprovementTab& tab);

    Improvement shown{{}};
    Layer content{*this};
};
