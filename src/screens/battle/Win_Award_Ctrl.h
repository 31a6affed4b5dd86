#pragma once

#include <array>

#include "core/window/Screen.h"
#include "platform/io/Value.h"

class TextSc;

/// Shows what a reply has granted, counting the amounts up. A tap anywhere closes it.
class Win_Award_Ctrl : public Screen {
public:
    using Screen::Screen;

    void update() override;

private:
    void updateAward();
    void addGains(MC& award);
    /// The template of the team's highest-level card.
    Value getCharId() const;
    void timerWinAwardHandler();

    Layer award_MC{*this}, uplvl_MC{*this};
    std::array<Ref<TextSc>, 4> counterTexts;
    int timerAwardNum = 0;
};
