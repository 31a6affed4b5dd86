#pragma once

#include "core/window/Win_Ctrl.h"

class TextSc;

/// The world boss: its card and countdown, the damage ranking, and the way into its fight.
class Win_Boss_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addBoss(MC& view);
    void addRanking(MC& board);
    void updateButtons();
    void countDown();

    void fight();
    void showPacks();

    Layer info_MC{*this}, btn_MC{*this};
    Ref<TextSc> countdownText;
};
