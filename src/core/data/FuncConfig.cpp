/*
 * Keeps the local settings and takes over the version block of the server. Values are saved as
 * JSON text in two stores, one for the login and one for sound, zone and package versions, and
 * load() falls back to a default when an entry cannot be used. setVersionBlock() puts versions and
 * zones on the root. After that checkVersionConfig() can decide between offering an upgrade and
 * starting the package chain.
 */
#include "core/data/FuncConfig.h"

#include "core/Main.h"
#include "core/PackageChain.h"
#include "core/records/Version.h"
#include "core/records/Zone.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"
#include "platform/io/Secrets.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FuncFile.h"

using FuncFile::getLocal;

namespace {

constexpr const char* kLoginStore = "login";
// Kept apart from the login, because offerUpgrade() empties this store and the saved account has
// to outlast that.
constexpr const char* kConfigStore = "config11210";

void save(const char* storeName, const char* key, const Value& value) {
    LocalStore store = getLocal(storeName);
    store.set(key, value.json());
    store.flush();
}

/// A missing value is saved as `fallback`; an unreadable one, or any in a damaged store, stays as it is.
Value load(const char* storeName, const char* key, const Value& fallback) {
    const LocalStore store = getLocal(storeName);
    if (store.isDamaged()) return fallback;
    const auto text = store.get(key);
    if (!text) {
        save(storeName, key, fallback);
        return fallback;
    }
    const auto value = Value::parse(*text);
    // The stored value must have the same shape as its default: an object under "setting" is
    // refused, since the default there is a list.
    if (value && value->isList() == fallback.isList() && value->isObject() == fallback.isObject())
        return *value;
    Log::warning(std::string("the stored \"") + key + "\" is damaged; using its default");
    return fallback;
}

Value loginEntry(const std::string& name, const std::string& sealedPassword) {
    return Value::object({{"n", name}, {"p", sealedPassword}});
}

Value namedEntries(std::initializer_list<const char*> names, std::string_view suffix, const char* value) {
    Value::List entries;
    for (const char* name : names) {
        entries.push_back(Value::object({{"n", name + std::string(suffix)}, {"v", value}}));
    }
    return Value::list(std::move(entries));
}

Value initSettingConfig() {
    return namedEntries({"bgmusic", "fightmusic", "effectmusic"}, "", "1");
}

Value initVersionConfig() {
    return namedEntries({"CardChar", "CardEquip", "CardSkill", "CardFight", "CardItem", "CardSound",
                         "CardResource", "CardOther"},
                        Package::kExtension, "2");
}

void setVersionConfig(const Value& packages) {
    save(kConfigStore, "version", packages);
}

/// Number by number, so that 1.0.10 is older than 1.1.3.
bool isNewer(const Value& version, const Value& than) {
    const Value left = version.split('.'), right = than.split('.');
    // The longer version sets the number of rounds, so 1.1.1 and 1.1 are also compared in the
    // third place. Equal versions fall through to false and cause no upgrade.
    for (int i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (left[i].toLong() != right[i].toLong()) return left[i].toLong() > right[i].toLong();
    }
    return false;
}

void offerUpgrade(Main& rt, const Version& version) {
    LocalStore config = getLocal(kConfigStore);
    // Happens when the upgrade is offered, not when it is accepted. The next run without an offer
    // writes the default package versions again.
    config.clear();
    config.flush();
    // The clock value makes the address differ on each offer, so that a cached page is not shown.
    const std::string page = version.downloadPage() + "?v=" + version.latestClient() +
                             std::to_string(Runtime::current().clock.now());
    const std::string message = "发现有新的版本可以升级，请下载新版本。[" + rt.gameChannelId + "]\n\n" +
                                "当前版本：{v " + rt.gameVer + "}\n" + "最新版本：{v " +
                                version.latestClient() + "}";
    // The page is captured by value, because the button is pressed after this function has
    // returned.
    FuncConfirm::addVersionMC(rt, "升 级", message,
                              [page] { Runtime::current().application.openPage(page); });
}

Dictionary getServerConfg(Main& rt, const Value& defaultId, const Value& zones) {
    Dictionary byId(zones, Zone::kIdKey);
    // The default counts only if it is not zero and is in the list. With zones 3 and 5 a default
    // of 7 gives zone 3, the first one. The list must not be empty.
    const bool isListed = defaultId.toInt() != 0 && byId[defaultId];
    rt.currentServerId = isListed ? defaultId.toInt() : Zone{zones[0]}.id();
    return byId;
}

}  // namespace

FuncConfig::Login FuncConfig::getLoginConfig() {
    const Value entry = load(kLoginStore, "login", loginEntry("", ""));
    const auto password =
        entry["p"] ? Secrets::unprotect(Runtime::current().storage, entry["p"].text()) : std::nullopt;
    // A password that is missing or cannot be unsealed comes back empty, while the name is still
    // returned.
    return {entry["n"].text(), password.value_or("")};
}

void FuncConfig::setLoginConfig(const Login& login) {
    // If sealing fails, an empty password is saved in its place; the plain text is not written.
    const auto sealed =
        login.password.empty() ? std::nullopt : Secrets::protect(Runtime::current().storage, login.password);
    save(kLoginStore, "login", loginEntry(login.name, sealed.value_or("")));
}

// Removes the entry altogether, whereas setLoginConfig({}) leaves one with empty fields. The next
// getLoginConfig() writes the empty default.
void FuncConfig::forgetLogin() {
    LocalStore store = getLocal(kLoginStore);
    store.remove("login");
    store.flush();
}

Value FuncConfig::getSettingConfig() {
    return load(kConfigStore, "setting", initSettingConfig());
}

void FuncConfig::setSettingConfig(const Value& settings) {
    save(kConfigStore, "setting", settings);
}

void FuncConfig::toggleSetting(Main& rt, SoundSetting setting) {
    // The value of the enumerator is the index in initSettingConfig(), so both have to keep the
    // same order.
    const int index = static_cast<int>(setting);
    // Starting from the default mends an entry that was stored damaged.
    Value entry = initSettingConfig()[index];
    // The new state is the opposite of what isOn() reports, not of the default entry.
    entry.set("v", rt.isOn(setting) ? "0" : "1");
    rt.settingObject.set(index, entry);
    setSettingConfig(rt.settingObject);
}

void FuncConfig::setServerConfig(int zoneId) {
    save(kConfigStore, "server", Value::object({{"i", std::to_string(zoneId)}}));
}

void FuncConfig::setVersionBlock(Main& rt, const Value& block) {
    const Version version{block};
    rt.oVer = block;
    rt.oServer = version.zones();
    // Also chooses currentServerId, by way of getServerConfg().
    rt.oServerDic = getServerConfg(rt, version.defaultZoneId(), version.zones());
}

void FuncConfig::checkVersionConfig(Main& rt) {
    if (rt.isMobile()) {
        const Version version{rt.oVer};
        // Returning here keeps an outdated client from loading packages. Other platforms skip the
        // whole check.
        if (isNewer(version.latestClient(), rt.gameVer)) return offerUpgrade(rt, version);
        const LocalStore config = getLocal(kConfigStore);
        // Writes the defaults only where no entry exists, so recorded versions are kept and a
        // damaged store is left alone.
        if (!config.isDamaged() && !config.get("version")) setVersionConfig(initVersionConfig());
    }
    rt.packageChain->start();
}
