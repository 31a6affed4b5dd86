#pragma once

#include "core/records/Palace.h"
#include "core/window/Win_Ctrl.h"

class TextSc;

/// The building that `currentPalaceId` names: its rules, its clock, and its button, dark until it is ready.
class Win_Palace_Ctrl : public Win_Ctrl {
public:
    Win_Palace_Ctrl(Main& rt, Caller caller);

    void update() override;

private:
    void addFrame() override;
    void updateView();
    void updateInfo();
    void addClock(MC& pane);
    void showClock();
    void countSecond();

    const Building building;
    /// The time rested, or the time to go, as shown.
    std::int64_t seconds = 0;
    Layer view_MC{*this}, info_MC{*this};
    Ref<TextSc> clockText, experienceText;
};
