#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Invalid sequences become U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The length in characters.
int length(std::string_view text);
/// The longest start of `text` of at most `maxBytes` that ends between characters.
std::string_view prefix(std::string_view text, std::size_t maxBytes);
/// Whether `text` holds no invalid sequence.
bool isValid(std::string_view text);
/// `text` with U+FFFD for each invalid sequence.
std::string repair(std::string_view text);

}  // namespace Utf8
