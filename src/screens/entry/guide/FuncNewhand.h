#pragma once

#include <string_view>

class Main;

/// The guide's layer: a veil, the maid's panel, and a copy of the one control to press.
namespace FuncNewhand {

/// Shows step `currentNewHandId` in place of the one before. Past a chain's end, or when the step has nothing
/// to point at, the layer goes away.
void getNewhand(Main& rt);

/// The maid's line at a step; empty for most.
std::string_view getTipSpeakId(int step);

}  // namespace FuncNewhand
