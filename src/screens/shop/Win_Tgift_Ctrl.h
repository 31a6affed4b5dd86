#pragma once

#include "core/window/Win_Ctrl.h"

/// The keep gift: its contents, its clock and its button. The global timer counts the clocks.
class Win_Tgift_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    /// The clock line.
    void updateInfo();
    void updateGetBtn();

private:
    void addFrame() override;
    void updateList();

    Layer info_MC{*this}, list_MC{*this}, btn_MC{*this};
};
