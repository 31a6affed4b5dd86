#pragma once

#include <initializer_list>

class Main;

/// Moves the new-player guide on when it is waiting, at one of `steps`, for the reply that has just come.
void advanceGuide(Main& rt, std::initializer_list<int> steps);
