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

    // The pages' actions on the card as drawn; `key` is that of the page.
    void train(const char* key, bool tenTimes);
    void devour(const char* key, const Value& feedIds);
    /// Evolves, stars up or cultivates, paying for missing material with gold if the player has chosen so.
    void raise(const char* key);

    /// Whether gold is to make up for missing material. It outlasts a redraw, but not a change of tab.
    bool paysWithGold() const { return currentStoneType == 1; }
    void togglePayingWithGold() { currentStoneType = 1 - currentStoneType; }

    /// Nearly every tap here does this.
    void forgetFeedPicks();

private:
    /// Sends an action on the card as drawn; `extra` is its last pair.
    void act(const char* key, const char* extraName, const Value& extra);

    void addFrame() override;
    void addCard(MC& view);
    void addTab(MC& view, const ImprovementTab& tab);

    void switchTo(const ImprovementTab& tab);

    Improvement shown{{}};
    Layer content{*this};
    /// 1 while gold is to make up for missing material, as the server counts it.
    int currentStoneType = 0;
};
