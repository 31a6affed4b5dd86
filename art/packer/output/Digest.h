#pragma once

#include <string>
#include <string_view>

namespace packer {

/// A collision-proof hash of `content`, in hexadecimal digits.
std::string digestOf(std::string_view content);

}  // namespace packer
