/*
 * Turns secrets into text that can be stored and compared, using libsodium. A password hash is its
 * salt followed by the digest in hexadecimal, so matchesSecret can cut the salt off the front and
 * repeat the computation. Keys and salts draw on the Dice passed in, so they advance its sequence
 * like any other roll.
 */
#include "standin/model/Secrets.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace standin {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kDigestSize = 16;
constexpr std::size_t kSaltSize = crypto_pwhash_SALTBYTES;

void startSodium() {
    // sodium_init may be called repeatedly and reports an earlier start with 1, so only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hex(const Bytes& bytes) {
    // The extra character is for the terminating null that sodium_bin2hex writes. The returned
    // string is built from the char pointer and ends before it.
    std::string text(2 * bytes.size() + 1, '\0');
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

// The cheapest parameters: these are play accounts on loopback, and tests make hundreds of them.
std::string saltedHash(const std::string& salt, const std::string& secret) {
    startSodium();
    Bytes digest(kDigestSize);
    if (crypto_pwhash(digest.data(), digest.size(), secret.data(), secret.size(), bytesOf(salt),
                      crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return salt + hex(digest);
}

}  // namespace

std::string randomKey(Dice& dice, int bytes) {
    Bytes key(bytes);
    for (unsigned char& byte : key) {
        byte = dice.between(0, 255);
    }
    return hex(key);
}

std::string hashSecret(const std::string& secret, Dice& dice) {
    // Half as many random bytes, because each becomes two hexadecimal characters and the salt is
    // used as text.
    return saltedHash(randomKey(dice, kSaltSize / 2), secret);
}

bool matchesSecret(const std::string& hash, const std::string& secret) {
    // The length check comes first, so an empty or too short hash matches nothing and
    // crypto_pwhash gets a full salt to read.
    return hash.size() > kSaltSize && saltedHash(hash.substr(0, kSaltSize), secret) == hash;
}

std::string fingerprint(const std::string& token) {
    startSodium();
    Bytes digest(kDigestSize);
    // No key is passed, so equal tokens give equal digests and can be looked up by them.
    crypto_generichash(digest.data(), digest.size(), bytesOf(token), token.size(), nullptr, 0);
    return hex(digest);
}

std::string base64(const std::string& text) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
    // The encoded length already includes the terminating null.
    std::string encoded(sodium_base64_encoded_len(text.size(), kVariant), '\0');
    return sodium_bin2base64(encoded.data(), encoded.size(), bytesOf(text), text.size(), kVariant);
}

}  // namespace standin
