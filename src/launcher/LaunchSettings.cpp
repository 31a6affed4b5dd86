#include "launcher/LaunchSettings.h"

#include <map>
#include <stdexcept>

#include "platform/io/Url.h"

namespace {

std::map<std::string, std::string*> textFields(LaunchSettings& settings) {
    auto& [launcher, identity, build] = settings;
    return {
        {"gameType", &identity.gameType},        {"gamePlat", &identity.gamePlat},
        {"gameDevice", &identity.gameDevice},    {"gameChannelId", &identity.gameChannelId},
        {"accountServer", &build.accountServer}, {"accountServer60", &build.accountServer60},
        {"serviceQq", &build.serviceQq},         {"playerGroupQq", &build.playerGroupQq},
        {"wechatAccount", &build.wechatAccount},
    };
}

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

    LaunchSettings settings = forLauncher((*file)["launcher"]);
    const auto fields = textFields(settings);
    for (const auto& [key, value] : file->members()) {
        if (key == "launcher") continue;
        const auto field = fields.find(key);
        if (field == fields.end()) throw std::runtime_error("unknown key \"" + key + "\"");
        if (!value.isText() && !value.isNumeric()) throw std::runtime_error("\"" + key + "\" must be a text");
        *field->second = value.text();
    }
    if (!Url::isWeb(settings.build.accountServer))
        throw std::runtime_error(R"("accountServer" must be an http or https address)");
    return settings;
}
