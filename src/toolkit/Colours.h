#pragma once

#include "platform/Geometry.h"

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kYellow = 0xFFFF00;
/// The warmer yellow of names, typed text and most highlights.
inline constexpr Colour kGold = 0xFFF600;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kRed = 0xFF0000;
