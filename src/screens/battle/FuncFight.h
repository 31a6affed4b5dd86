#pragma once

#include <optional>

#include "toolkit/Func.h"
#include "toolkit/MC.h"

/// The battlefield's layout. The own camp has the slots 100 to 106 and the foes 200 to 206.
namespace FuncFight {

/// The front centres of the two camps.
inline constexpr int kOwnLeader = 101, kFoeLeader = 201;
/// From the bottom up, so that the nearer fighter covers the farther. Other slots lie beneath them all.
inline constexpr int kStackingOrder[] = {105, 103, 101, 102, 104, 106, 205, 203, 201, 202, 204, 206};

/// Slot 200 is on neither side.
constexpr bool isOwn(int slot) {
    return slot < 200;
}
constexpr bool isFoe(int slot) {
    return slot > 200;
}

/// Where the slot's fighter has its feet; nothing for an unknown slot.
std::optional<Point> getCharZoneById(int slot);

/// Plays a clip once, then runs `done`.
void playThen(Clip& clip, Func::Action done);
/// The same, but the clip has gone by then.
void playAndRemove(Clip& clip, Func::Action done = {});
/// Puts `content` into the clip's named part, if the art has that part.
void fillPart(Clip& clip, std::string_view part, const std::shared_ptr<DisplayObject>& content);
/// A whole number from 1 to `count`, of which the two ends come half as often as the others.
int pickVariant(int count);

}  // namespace FuncFight
