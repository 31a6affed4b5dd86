#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Url {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Percent-encodes all but ASCII letters, digits and - _ . ! ~ * ' ( ).
std::string encode(std::string_view text);
/// Reads name=value pairs joined by "&", undoing percent escapes and "+" (a broken escape stays as it is).
/// Nothing when a pair has no "=".
std::optional<Variables> decodeVariables(std::string_view body);
/// True for an http or https address.
bool isWeb(std::string_view url);

}  // namespace Url
