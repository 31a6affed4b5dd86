#pragma once

#include <string>

#include "packer/sound/Score.h"

namespace packer {

/// Throws if there is none of that name.
Instrument findInstrument(const std::string& name);

}  // namespace packer
