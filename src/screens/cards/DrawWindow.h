#pragma once

#include "core/records/DrawOffers.h"
#include "core/records/Pending.h"
#include "core/state/SessionState.h"
#include "core/window/Win_Ctrl.h"

/// Sells random cards at three prices, singly or five at a time.
class DrawWindow : public Win_Ctrl {
public:
    static constexpr int kTiers = 3;

    /// What tells the two draws apart.
    struct Wares {
        Value SessionState::*offers;
        const char* actionKey;
        const char* requestTitle;
        /// Followed by the tier's id.
        const char* tierPicture;
        Pending::Counter discount;
        const char* tierNames[kTiers];
        const char* footer;
        /// Between the discount's last day and its rate.
        const char* discountLine;
    };

    /// Tiers count from 0.
    static constexpr Point drawButtonPlace(int position) { return panelPlace(position) + kButtonOffset; }
    static View drawButton(int tierId);
    static void requestDraw(Main& rt, const Wares& wares, int tierId, bool fiveTimes = false);

    void update() override;

protected:
    DrawWindow(Main& rt, Caller caller, const Wares& wares) : Win_Ctrl(rt, std::move(caller)), wares(wares) {}

private:
    static constexpr Point kButtonOffset{20, 338};
    static constexpr Point panelPlace(int position) { return {100 + 290.0 * position, 92}; }

    void addFrame() override;
    void addPanel(MC& panel, int position, const DrawTier& tier);
    void addGrades(MC& panel, const DrawTier& tier) const;
    void addFiveDrawBox(MC& panel, const DrawTier& tier);
    void addFooter(MC& view, const DrawOffers& offers) const;
    /// In tenths of the price; 0 for none.
    int discount() const;

    void tick(int tierId);
    void drawFrom(int tierId);

    const Wares& wares;
    /// 0 for none.
    int tickedTier = 0;
    std::vector<std::pair<int, Ref<DisplayObject>>> ticks;
    Layer content{*this};
};
