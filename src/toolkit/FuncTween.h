#pragma once

#include <initializer_list>

#include "platform/display/Tween.h"

/// Running tweens, counted in frames. Moves ease out quadratically, fades quintically.
namespace FuncTween {

using Handle = std::shared_ptr<Tween>;

Handle twx(DisplayObject& object, double from, double to, int frames);
Handle twy(DisplayObject& object, double from, double to, int frames);
Handle twa(DisplayObject& object, double from, double to, int frames);

/// `action` runs when the tween ends by itself, unless its object has been removed by then.
void twfinish(const Handle& tween, std::function<void()> action);
/// Jumps each tween, if there is one, to its end without running its finish action.
void twc(std::initializer_list<Handle> tweens);

}  // namespace FuncTween
