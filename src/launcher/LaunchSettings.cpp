/*
 * Turns JSON settings text into checked `LaunchSettings`. `read` loads the file and hands its text
 * to `parse`, which takes the presets of the named launcher, lets `take` lay the file's members
 * over them one by one, and checks the web addresses last. A check that fails throws a
 * `std::runtime_error` with a short line, and `read` puts the path in front of it.
 */
#include "launcher/LaunchSettings.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/io/Url.h"

namespace {

/// Far more than any build needs, and little enough to read at once.
constexpr std::uintmax_t kMaxSettingsBytes = 64 << 10;

/// A FIFO or a device would block the start, or never end.
std::string readRegularFile(const std::string& path) {
    std::error_code error;
    // Given an error code, `status` does not throw: a missing file and any other failure both come
    // back as a type that is not `regular`. Links are followed, so a link to a regular file
    // passes.
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) throw std::runtime_error("no such file");
    if (type != std::filesystem::file_type::regular) throw std::runtime_error("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("cannot be read");
    // Tested before the buffer is allocated; a file of exactly 65536 bytes still passes.
    if (size > kMaxSettingsBytes) throw std::runtime_error("larger than 64 KiB");
    std::string text(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // One test for a file that would not open and for one that has become shorter since its size
    // was taken.
    if (!file.read(text.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error("cannot be read");
    return text;
}

// The pointers lead into `settings`, so the map must not outlive it.
std::map<std::string, std::string*> textFields(LaunchSettings& settings) {
    HandOver& identity = settings.identity;
    BuildSettings& build = settings.build;
    return {
        {"gameType", &identity.gameType},        {"gamePlat", &identity.gamePlat},
        {"gameDevice", &identity.gameDevice},    {"gameChannelId", &identity.gameChannelId},
        {"accountServer", &build.accountServer}, {"accountServer60", &build.accountServer60},
        {"serviceQq", &build.serviceQq},         {"playerGroupQq", &build.playerGroupQq},
        {"wechatAccount", &build.wechatAccount}, {"appKey", &build.appKey},
        {"appSecret", &build.appSecret},         {"webPortal", &build.webPortal},
    };
}

// A number passes as well, so 1001 may stand without quotes.
std::string textOf(const std::string& key, const Value& value) {
    if (!value.isText() && !value.isNumeric()) throw std::runtime_error("\"" + key + "\" must be a text");
    return value.text();
}

Value objectOf(const std::string& key, const Value& value) {
    if (!value.isObject()) throw std::runtime_error("\"" + key + "\" must be an object");
    return value;
}

bool hasSdks(const Value& choice) {
    if (choice != "standin" && choice != "none")
        throw std::runtime_error(R"("sdk" must be "standin" or "none")");
    return choice == "standin";
}

// Lays one member over the presets. The same key twice would simply assign twice.
void take(LaunchSettings& settings, const std::string& key, const Value& value) {
    if (const auto fields = textFields(settings); fields.contains(key)) {
        *fields.at(key) = textOf(key, value);
    } else if (key == "user_id" || key == "user_sk") {
        (key == "user_id" ? settings.identity.user_id : settings.identity.user_sk) = textOf(key, value);
    } else if (key == "version" || key == "gate") {
        (key == "version" ? settings.identity.version : settings.identity.gate) = objectOf(key, value);
    } else if (key == "sdk") {
        settings.hasSdks = hasSdks(value);
    } else if (key != "launcher") {
        // "launcher" was already read by `forLauncher` and is passed over. Any other key is an
        // error, so that a misspelt one does not go unnoticed.
        throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

// Without a name the presets of the struct stay, "bv" and "1001". A named launcher empties them,
// which lets its constructor fill in its own, such as "360" and "1102" for "base".
LaunchSettings forLauncher(const Value& name) {
    if (!name.isPresent()) return {};
    if (name == "base") return {.launcher = LaunchSettings::Launcher::Base, .identity = {}};
    if (name == "uc") return {.launcher = LaunchSettings::Launcher::Uc, .identity = {}};
    throw std::runtime_error(R"("launcher" must be "base" or "uc")");
}

}  // namespace

LaunchSettings LaunchSettings::parse(std::string_view json) {
    const auto file = Value::parse(json);
    if (!file || !file->isObject()) throw std::runtime_error("not a JSON object");

    // Comes before the loop because it makes the whole object: run later, it would wipe out what
    // the members have set. So the place of "launcher" in the file does not matter.
    LaunchSettings settings = forLauncher((*file)["launcher"]);
    for (const auto& [key, value] : file->members()) {
        take(settings, key, value);
    }
    // The portal may be left empty; the account server may not, whether its value comes from the
    // file or from the defaults.
    if (!settings.build.webPortal.empty() && !Url::isWeb(settings.build.webPortal))
        throw std::runtime_error(R"("webPortal" must be an http or https address)");
    if (!Url::isWeb(settings.build.accountServer))
        throw std::runtime_error(R"("accountServer" must be an http or https address)");
    return settings;
}

LaunchSettings LaunchSettings::read(const std::string& path) {
    try {
        return parse(readRegularFile(path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the settings file " + path + ": " + error.what());
    }
}
