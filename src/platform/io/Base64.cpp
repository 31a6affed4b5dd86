/*
 * Turns bytes into standard, padded base64 and back through libsodium.
 */
#include "platform/io/Base64.h"

#include <sodium.h>

namespace {

constexpr const char* kWhiteSpace = " \t\r\n";

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the closing NUL, which must not stay in the string.
    text.pop_back();
    return text;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    // The variant used below refuses padding, so it goes first: `TQ==` becomes `TQ`. Text of
    // nothing but padding and white space becomes empty, as npos + 1 is 0.
    const std::string digits(text.substr(0, text.find_last_not_of(std::string("=") + kWhiteSpace) + 1));
    // libsodium would let NUL and bytes beyond ASCII through.
    for (const unsigned char byte : digits) {
        if (byte == 0 || byte > '~') return std::nullopt;
    }
    // Four digits hold three bytes, so this is always room enough.
    std::string bytes(digits.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), digits.data(),
                          digits.size(), kWhiteSpace, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}
