#pragma once

#include "core/window/Win_Ctrl.h"
#include "toolkit/text/FuncInput.h"

class CourierSearch;
class Value;

/// The courier, who finds another player and brings them gold.
class Win_Friendp_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// The codes of its two requests.
    static constexpr int kSearch = 1, kTransfer = 2;

    void update() override;
    /// The search-and-send panel.
    void updateFight();
    void rm() override;

private:
    void addFrame() override;
    void addCourier();
    void updateMoney() override;
    void addTransfer(MC& panel, const CourierSearch& found);

    void search();
    void send(const Value& recipientId);

    Layer money{*this}, fight_MC{*this};
    Ref<InputSc> searchField, amountField;
};
