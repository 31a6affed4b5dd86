#pragma once

#include "toolkit/Func.h"

class Main;
enum class Building;
enum class CardKind;

/// A real control's double, for the guide to lay over it.
struct GuideControl {
    /// Already at the real one's place. Null when there is no real one that could be pressed.
    std::shared_ptr<DisplayObject> copy;
    Func::Action press;
    /// Shown above the veil too, but not to be pressed.
    std::shared_ptr<DisplayObject> mark;

    static GuideControl at(Point place, const std::shared_ptr<DisplayObject>& copy, Func::Action press) {
        copy->setPosition(place);
        return {copy, std::move(press)};
    }
};

/// What the guide's steps point at. Slots and list entries count from 0; where the entry named cannot be
/// picked, the first one that can takes its place.
namespace GuideControls {

// The home screen.
GuideControl teamButton(Main& rt);
GuideControl marketButton(Main& rt);
GuideControl palaceButton(Main& rt);
GuideControl improveButton(Main& rt);
GuideControl workshop(Main& rt, Building building);

// The team.
GuideControl emptyTeamSlot(Main& rt, int slot);
GuideControl filledTeamSlot(Main& rt, int slot);
/// The member's weapon slot, or first skill slot.
GuideControl emptyGearSlot(Main& rt, CardKind kind);
GuideControl cardToPick(Main& rt, int entry);

// The market.
GuideControl drawKeeper(Main& rt, CardKind kind);
GuideControl drawButton(Main& rt, CardKind kind);
GuideControl composeKeeper(Main& rt);
GuideControl recipeTile(Main& rt);
GuideControl composeButton(Main& rt);

// Improvement, of a card of kind `currentCardType`.
GuideControl improveKeeper(Main& rt, CardKind kind);
GuideControl cardToImprove(Main& rt);
GuideControl cardToDecompose(Main& rt);
GuideControl trainButton(Main& rt);
GuideControl decomposeButton(Main& rt);
GuideControl devourTab(Main& rt);
GuideControl feedSlot(Main& rt);
GuideControl feedCandidate(Main& rt);
GuideControl confirmFeedButton(Main& rt);
GuideControl devourButton(Main& rt);

}  // namespace GuideControls
