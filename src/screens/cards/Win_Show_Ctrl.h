#pragma once

#include "core/records/CardDetail.h"
#include "core/window/Win_Ctrl.h"

/// One card in full, as a card of kind `currentCardType`, with the actions that its opener offers.
class Win_Show_Ctrl : public Win_Ctrl {
public:
    Win_Show_Ctrl(Main& rt, Caller caller, Value record)
        : Win_Ctrl(rt, std::move(caller)), detail(std::move(record)), card(detail.card()) {}

    void update() override;

private:
    void addFrame() override {}
    void addFacts(MC& view) const;
    void addStats(MC& view) const;
    void addPortrait(MC& view) const;
    void addActions(MC& view);

    void improve();
    void switchImprovedCard();
    void unload();

    const CardDetail detail;
    const CardRecord card;
    Layer panel{*this};
};
