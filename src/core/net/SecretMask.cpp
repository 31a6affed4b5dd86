#include "core/net/SecretMask.h"

#include <algorithm>

namespace {

constexpr const char* kMask = "***";
/// `p` is a password or a receipt, `q` a mail address or QQ number, and `bfuid` repeats a session.
constexpr std::string_view kSecretKeys[] = {"password", "bvusk", "usk", "tkey", "bfuid", "p", "q"};
constexpr std::string_view kSecretReplyKeys[] = {"bvusk", "sgusk", "bvpwd", "pttoken"};

/// Keys that hold a secret in one action only: the prepaid card's serial and password, and the gift code.
constexpr std::pair<std::string_view, std::string_view> kActionSecrets[] = {
    {"p17", "b"}, {"p17", "d"}, {"g5", "b"}};

template <typename List, typename Item>
bool holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != std::end(list);
}

bool isSecret(std::string_view actionKey, std::string_view name) {
    return holds(kSecretKeys, name) || name.ends_with("session") ||
           holds(kActionSecrets, std::pair(actionKey, name));
}

}  // namespace

std::string SecretMask::url(const std::string& address) {
    std::string masked, actionKey;
    for (const Value& field : Value(address).split('&')) {
        const std::string pair = field.text();
        const std::string name = pair.substr(0, pair.find('='));
        if (name == "key") actionKey = pair.substr(pair.find('=') + 1);
        masked += (masked.empty() ? "" : "&") + (isSecret(actionKey, name) ? name + "=" + kMask : pair);
    }
    return masked;
}

Value SecretMask::reply(const Value& object) {
    Value masked = object;
    for (const std::string_view key : kSecretReplyKeys) {
        if (masked[key].isPresent()) masked.set(key, kMask);
    }
    return masked;
}
