/*
 * Maps slots to places on the battlefield and offers the small clip helpers that the fight's views
 * share. One table serves both camps, with the foes mirrored across the layout's width.
 */
#include "screens/battle/FuncFight.h"

#include <cmath>

#include "platform/Runtime.h"

namespace {

constexpr int kFirstOwnSlot = 100, kFirstFoeSlot = 200;
constexpr Point kOwnPlaces[] = {{250, 340}, {255, 330}, {220, 420}, {290, 240},
                                {185, 510}, {325, 150}, {150, 600}};

bool isInCamp(int slot, int firstSlot) {
    // Seven places make 100 to 106 valid, and 107 not.
    return slot >= firstSlot && slot < firstSlot + std::ssize(kOwnPlaces);
}

}  // namespace

std::optional<Point> FuncFight::getCharZoneById(int slot) {
    if (isInCamp(slot, kFirstOwnSlot)) return kOwnPlaces[slot - kFirstOwnSlot];
    if (!isInCamp(slot, kFirstFoeSlot)) return std::nullopt;
    const Point opposite = kOwnPlaces[slot - kFirstFoeSlot];
    return Point{kLayout.width - opposite.x, opposite.y};
}

void FuncFight::playThen(Clip& clip, Func::Action done) {
    Func::addFuncAtLastFrame(clip, [&clip, done = std::move(done)] {
        // Stops first, so that the clip can't loop and run `done` again. `done` may remove the
        // clip, so nothing touches it afterwards.
        clip.stop();
        done();
    });
}

void FuncFight::playAndRemove(Clip& clip, Func::Action done) {
    playThen(clip, [&clip, done = std::move(done)] {
        Func::rm(&clip);
        if (done) done();
    });
}

void FuncFight::fillPart(Clip& clip, std::string_view part, const std::shared_ptr<DisplayObject>& content) {
    if (Clip* holder = clip.slot(part)) holder->add(content);
}

int FuncFight::pickVariant(int count) {
    // For a count of 3, random values below 0.25 give 1, those below 0.75 give 2, and the rest 3.
    // A count of 1 gives 1.
    return static_cast<int>(std::lround(Runtime::current().random() * (count - 1) + 1));
}
