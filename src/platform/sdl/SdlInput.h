#pragma once

#include <SDL.h>

#include "platform/display/Transform.h"

class Stage;

/// Passes a pointer, key or text event on to the stage, and ignores any other.
void passInput(const SDL_Event& event, const Transform& layoutToWindow, Stage& stage);
