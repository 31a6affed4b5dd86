#include "platform/io/Secrets.h"

#include <sodium.h>

#include "platform/io/Base64.h"
#include "platform/io/Storage.h"

namespace {

constexpr std::string_view kKeyFile = "secret.key";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
/// A sealed text is its nonce, its authenticator and its ciphertext.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

unsigned char* raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::optional<std::string> storedKey(const Storage& storage) {
    auto key = storage.read(kKeyFile);
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> storedOrNewKey(Storage& storage) {
    if (auto key = storedKey(storage)) return key;
    std::string key = randomBytes(crypto_secretbox_KEYBYTES);
    if (!storage.write(kKeyFile, key)) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> Secrets::protect(Storage& storage, std::string_view text) {
    if (sodium_init() < 0) return std::nullopt;
    auto key = storedOrNewKey(storage);
    if (!key) return std::nullopt;

    std::string plain(text), box = randomBytes(kNonceBytes);
    box.resize(kOverheadBytes + plain.size());
    crypto_secretbox_easy(raw(box) + kNonceBytes, raw(plain), plain.size(), raw(box), raw(*key));
    return Base64::encode(box);
}

std::optional<std::string> Secrets::unprotect(const Storage& storage, std::string_view sealed) {
    auto key = storedKey(storage);
    auto box = Base64::decode(sealed);
    if (sodium_init() < 0 || !key || !box || box->size() < kOverheadBytes) return std::nullopt;

    std::string plain(box->size() - kOverheadBytes, '\0');
    if (crypto_secretbox_open_easy(raw(plain), raw(*box) + kNonceBytes, box->size() - kNonceBytes, raw(*box),
                                   raw(*key)) != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string Secrets::randomHex(int bytes) {
    std::string random = randomBytes(bytes);
    std::string hex(2 * random.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw(random), random.size());
    hex.pop_back();
    return hex;
}
