#pragma once

#include "core/window/Scene_Ctrl.h"

class CardRecord;

/// The first home scene: the team as a row of filled, empty and locked slots.
class Scene_Team_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    /// Slots count from 0.
    static constexpr Point slotPlace(int slot) { return {158.0 * slot, 110}; }
    /// An unlocked slot: filled by `member`, or empty without one.
    static View openSlot(const Main& rt, const CardRecord& member);
    /// Sets the card picker up for a member's own slot.
    static void focusOnSlot(Main& rt, int slot);

    void update() override;

private:
    void addFrame() override;
    View lockedSlot(int slot) const;

    void openMember(int slot);
    void pickMember(int slot);

    Layer slots{*this};
};
