#pragma once

#include "core/records/CardRecord.h"
#include "core/window/Win_Ctrl.h"

/// Picks a card of kind `currentCardType` for slot `currentCardFlag` of the team member `currentTeamId`.
class Win_CardList_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// Only the reply to a request with this code moves the guide on.
    static constexpr int kGuidedCode = 1;
    /// The cards that fit the slot, in the order of the grid.
    static Value fittingCards(const Main& rt);
    /// Asks the server to put `card` into the slot.
    static void putIn(Main& rt, const CardRecord& card, int code);

    void update() override;

private:
    void addFrame() override;
    void addGrid(MC& view);
    void addMarketLink(MC& view);

    Layer content{*this};
};
