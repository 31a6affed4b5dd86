#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace packer {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Atomic, so that builds which share a folder never see half a file.
void writeFile(const Path& file, std::string_view content);

}  // namespace packer
