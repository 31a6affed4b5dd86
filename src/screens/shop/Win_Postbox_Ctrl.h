#pragma once

#include "core/window/Win_Ctrl.h"

class Mail;

/// The player's mail. A tap on a row claims what it carries.
class Win_Postbox_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void addRow(MC& row, const Mail& mail);

    Layer news_MC{*this};
};
