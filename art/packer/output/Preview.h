#pragma once

#include <string>
#include <vector>

#include "packer/manifest/Package.h"

namespace packer {

struct PreviewOptions {
    /// Shell patterns for symbols.
    std::vector<std::string> patterns;
    int step = 1;
    double zoom = 1;
};

/// Writes the matching pictures and sounds, and film strips of the matching clips. Returns how many files it
/// wrote.
int writePreviews(const Package& package, const PreviewOptions& options, const Path& cache,
                  const Path& folder);

}  // namespace packer
