#pragma once

#include "core/window/Win_Ctrl.h"
#include "toolkit/text/FuncInput.h"

/// The world message board: the newest lines, their filter and the input row.
class Win_Msg_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    /// The lines alone, so that a poll keeps what is being typed.
    void updateMsg();
    /// The input row, empty.
    void updateBtn();

private:
    void addFrame() override;
    void updateCheck();

    void chooseFilter(int filter);
    void speak();

    Layer list_MC{*this}, check_MC{*this}, btn_MC{*this};
    Ref<InputSc> speech;
};
