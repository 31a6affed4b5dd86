#pragma once

#include "core/records/Campaign.h"
#include "core/window/Win_Ctrl.h"

/// One campaign gate: its guard, what it may drop, and the buttons to fight or sweep it.
class Win_Explain_Ctrl : public Win_Ctrl {
public:
    Win_Explain_Ctrl(Main& rt, Caller caller, const Value& gateEntry)
        : Win_Ctrl(rt, std::move(caller)), gate(gateEntry) {}

    void update() override;

private:
    void addFrame() override;
    bool isLastGate() const;
    void addGuard(MC& content, const ActDescription& description);
    std::vector<View> dropTiles(const ActRecord& act, const ActDescription& description) const;
    void addButtons(MC& content);

    Value difficulty() const;
    void fight();
    void sweep(int kind);

    const GateRecord gate;
    Layer info_MC{*this};
};
