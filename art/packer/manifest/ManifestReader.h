#pragma once

#include <string>

#include "packer/manifest/Package.h"
#include "packer/template/Sources.h"

namespace packer {

/// Reads every manifest below the package's folder and checks that all the symbols they name exist.
/// The package refers to `sources`.
Package readPackage(const Sources& sources, const std::string& name);

}  // namespace packer
