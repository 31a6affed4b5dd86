#pragma once

#include <functional>
#include <map>
#include <string>

#include "packer/manifest/Package.h"

namespace packer {

/// The cached file of each rendered symbol. A file's name is the digest of all that went into it.
using Rendered = std::map<std::string, Path>;

/// Renders the `wanted` symbols that `cache` does not hold yet, on every core.
/// Throws one error that lists every symbol that failed.
Rendered render(const Package& package, const Path& cache,
                const std::function<bool(const std::string&)>& wanted);

}  // namespace packer
