/*
 * Eases one property of an object from start to end, a step for each `advance`, after `start` has
 * set the first value and handed the tween to the runtime's animator.
 */
#include "platform/display/Tween.h"

#include <cmath>
#include <utility>

#include "platform/Runtime.h"

std::shared_ptr<Tween> Tween::start(DisplayObject& target, const Course& course) {
    auto tween = std::make_shared<Tween>(target, course);
    tween->apply(course.from);
    Runtime::current().animator().add(tween);
    return tween;
}

void Tween::complete() {
    if (isRunning()) apply(course.to);
    stop();
}

void Tween::advance() {
    if (++frame < course.frames) {
        // At frame 5 of 10 with power 2, `left` is 0.5 and 1 - 0.25 = 75% of the way is done.
        const double left = 1 - static_cast<double>(frame) / course.frames;
        apply(course.from + (course.to - course.from) * (1 - std::pow(left, course.easePower)));
        return;
    }
    complete();
    // Taken out first, so it runs once at most.
    if (const auto action = std::exchange(finishAction, nullptr)) action();
}

void Tween::apply(double value) const {
    if (!target) return;
    switch (course.property) {
        case Property::X: return target->setX(value);
        case Property::Y: return target->setY(value);
        case Property::Alpha: return target->setAlpha(value);
    }
}
