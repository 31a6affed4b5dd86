#pragma once

#include "packer/output/Renderer.h"

namespace packer {

/// Writes the package's zip file atomically, unless `file` already holds just this content.
void writeArchive(const Package& package, const Rendered& rendered, const Path& file);

}  // namespace packer
