#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string encode(std::string_view bytes);
/// White space and missing padding are tolerated.
std::optional<std::string> decode(std::string_view text);

}  // namespace Base64
