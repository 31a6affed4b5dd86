#pragma once

#include "platform/io/Value.h"

class Main;
enum class SoundSetting;

/// The two local stores, and the start-up steps that depend on them. What cannot be read gives its default.
namespace FuncConfig {

struct Login {
    std::string name, password;
};

/// The remembered account. Its password is stored encrypted.
Login getLoginConfig();
void setLoginConfig(const Login& login);
void forgetLogin();

/// The sound settings: a list of {n, v}.
Value getSettingConfig();
void setSettingConfig(const Value& settings);
/// Switches one of the root's sound settings over, and saves them all.
void toggleSetting(Main& rt, SoundSetting setting);
void setServerConfig(int zoneId);

/// Keeps the account server's version block and preselects a zone from it.
void setVersionBlock(Main& rt, const Value& block);
/// Loads the packages if this client is current, and offers the download page if it is not.
void checkVersionConfig(Main& rt);

}  // namespace FuncConfig
