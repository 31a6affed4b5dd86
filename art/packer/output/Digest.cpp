/*
 * Hashes with libsodium's generic hash at its shortest length, 16 bytes, which makes 32
 * hexadecimal digits.
 */
#include "packer/output/Digest.h"

#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "packer/Error.h"

namespace packer {

std::string digestOf(std::string_view content) {
    // Rendering threads call this at the same time; a static local is still initialised just once.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw Error("libsodium cannot start");
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(content.data()),
                       content.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace packer
