#pragma once

#include "core/window/Win_Ctrl.h"

/// The server's dated news lines.
class Win_News_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;

    Layer news_MC{*this};
};
