#pragma once

#include "core/window/Win_Ctrl.h"

/// The frame of the guild window's four tabs. Each tab is a window of its own, and they stack up until the
/// return button closes them all.
class Guild_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// The values of `currentGuildType`.
    enum Tab { Campaign = 1, Board, Members, Info };

    /// Opens a tab's window afresh and asks for its data.
    static void openTab(Main& rt, Tab tab);

protected:
    /// Goes with both of the message board's requests.
    static constexpr int kBoardChannel = 100000;

private:
    void addButton() final;
    void addNav();
    void addClose();
};
