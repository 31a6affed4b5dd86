#pragma once

#include <optional>
#include <string>
#include <string_view>

class Storage;

/// Protects texts with a random key that is made on first use and never leaves the data folder.
namespace Secrets {

/// Printable ciphertext; nothing when the key cannot be kept.
std::optional<std::string> protect(Storage& storage, std::string_view text);
/// Nothing when `sealed` is damaged or was made with another key.
std::optional<std::string> unprotect(const Storage& storage, std::string_view sealed);
/// `bytes` unpredictable bytes in hexadecimal.
std::string randomHex(int bytes);

}  // namespace Secrets
