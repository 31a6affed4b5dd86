#pragma once

#include "core/records/CardRecord.h"
#include "core/window/Win_Ctrl.h"
#include "screens/common/BottomTabs.h"

/// Picks the cards that the card being improved is to devour. The picks live in `currentCardIds`.
class Win_CardUpgrade_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    static constexpr Point kConfirmPlace = BottomTabs::place(0);

    /// Opens the picker over the improvement window and asks for the candidates.
    static void openFor(Main& rt, const CardRecord& eater);
    /// The cards that can be picked, in the order of the grid.
    static Value candidates(const Main& rt);
    /// Sends the picks, whose reply closes the picker.
    static void confirm(Main& rt);

    void update() override;

private:
    void addFrame() override;
    void dropPicksNotAmong(const Value& candidates);
    void dress(MC& tile, const CardRecord& card);

    Layer content{*this};
};
