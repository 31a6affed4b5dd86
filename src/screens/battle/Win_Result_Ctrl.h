#pragma once

#include <optional>

#include "core/records/Campaign.h"
#include "core/window/Screen.h"

/// The outcome `oPoint` of a fight or a sweep, and after a campaign fight the ways on. Its caller, if it has
/// one, is hidden already.
class Win_Result_Ctrl : public Screen {
public:
    using Screen::Screen;

    void update() override;
    void updateMoney() override;

private:
    void updateResult();
    void addResultArt(MC& result);
    void addCampaignButtons(MC& result);
    bool isCampaignFight() const;
    /// Nothing while the next act is not open.
    std::optional<GateId> nextGate() const;

    void repeatIfAuto();
    void fightAgain();
    void fightNext(GateId gate);
    void improve();
    void close();

    Layer result_MC{*this}, money_MC{*this}, uplvl_MC{*this};
};
