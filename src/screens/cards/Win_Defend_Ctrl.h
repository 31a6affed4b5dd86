#pragma once

#include "core/window/Win_Ctrl.h"
#include "toolkit/views/Quality.h"

/// All the player's cards of kind `currentCardType`, to choose the one to improve.
class Win_Defend_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateTabs();
    void updateGrid();

    void switchTo(CardKind kind);

    Layer tabs{*this}, grid{*this};
};
