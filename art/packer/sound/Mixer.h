#pragma once

#include "packer/sound/Score.h"

namespace packer {

/// Plays the score in a hall. The samples alternate between left and right. Throws if nothing sounds.
Samples mixDown(const Score& score);

}  // namespace packer
