#pragma once

#include <string>

#include "packer/sound/Score.h"

namespace packer {

/// Encodes interleaved stereo samples as Ogg Vorbis.
std::string encodeOgg(const Samples& samples);

}  // namespace packer
