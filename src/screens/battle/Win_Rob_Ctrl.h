#pragma once

#include "core/records/Contests.h"
#include "core/window/Win_Ctrl.h"

class InputField;

/// Plunder: the player's treasury, and beside it either today's robbers or the panel to go robbing.
class Win_Rob_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    static constexpr int kSearchCode = 2;

    void update() override;
    /// Redraws the go-robbing panel, if that is the one that shows.
    void updateFight();

private:
    /// The values of the root's `currentRobType`.
    enum Panel { Robbers = 1, GoRobbing };

    void addFrame() override;
    void addTreasury(MC& view);
    void showPanel(Panel panel);
    void addRobbers(MC& panel);
    void addSearch(MC& panel);
    void addVictim(MC& panel);

    void search();
    /// `ownRefusal` is shown instead when the victim is the player.
    void rob(const Contestant& victim, const char* ownRefusal);

    Layer info_MC{*this}, panel_MC{*this};
    Ref<InputField> nameInput;
};
