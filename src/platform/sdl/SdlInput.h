#pragma once

#include <functional>

#include <SDL.h>

#include "platform/display/Transform.h"
#include "platform/io/Clock.h"

class Stage;

/// Waits up to `timeout` for an event, then hands `take` that one and each already queued behind it, for as
/// long as it returns true.
void takeEvents(Milliseconds timeout, const std::function<bool(const SDL_Event&)>& take);

/// Passes a pointer, key or text event on to the stage, and ignores any other. SDL cuts a long input-method
/// commit into text events between code points, even inside a cluster, so the text events queued right behind
/// a text event are taken off the queue and reach the stage with it, as one text.
void passInput(const SDL_Event& event, const Transform& layoutToWindow, Stage& stage);
