/*
 * Starts tweens on an object's x, y or alpha, and gives the caller a handle with which to follow
 * or end them.
 */
#include "toolkit/FuncTween.h"

namespace {

constexpr int kQuadratic = 2, kQuintic = 5;

}  // namespace

FuncTween::Handle FuncTween::twx(DisplayObject& object, double from, double to, int frames) {
    return Tween::start(object, {Tween::Property::X, from, to, frames, kQuadratic});
}

FuncTween::Handle FuncTween::twy(DisplayObject& object, double from, double to, int frames) {
    return Tween::start(object, {Tween::Property::Y, from, to, frames, kQuadratic});
}

FuncTween::Handle FuncTween::twa(DisplayObject& object, double from, double to, int frames) {
    return Tween::start(object, {Tween::Property::Alpha, from, to, frames, kQuintic});
}

void FuncTween::twfinish(const Handle& tween, std::function<void()> action) {
    // The handle must not be null here, whereas twc skips null handles.
    tween->onFinish(std::move(action));
}

void FuncTween::twc(std::initializer_list<Handle> tweens) {
    for (const Handle& tween : tweens) {
        // Callers can pass handles of tweens that were never started.
        if (tween) tween->complete();
    }
}
