#pragma once

#include "core/records/CardRecord.h"
#include "core/window/Win_Ctrl.h"

/// The member of team slot `currentTeamId`, with its equipment and skills.
class Win_Char_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// Of the equipment slots and the skill slots, which both count from 0.
    static constexpr Point slotPlace(CardKind kind, int slot) {
        return {440 + 140.0 * (slot % 3), kind == CardKind::Skill ? 370 : 90 + 130.0 * (slot / 3)};
    }
    static View emptySlot(CardKind kind, int slot);

    void update() override;

private:
    void addFrame() override;
    void addSlot(MC& view, CardKind kind, int slot, const CardRecord& card);

    /// Says which of the member's cards the next window is about; `slot` 0 is the member itself.
    void focusOn(CardKind kind, int slot, const Value& power);
    void showDetail(const CardRecord& card);
    void improve(const CardRecord& member);

    Layer content{*this};
};
