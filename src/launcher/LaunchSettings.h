#pragma once

#include "core/HandOver.h"

/// The settings file: which launcher a build ships, and what it hands over.
struct LaunchSettings {
    enum class Launcher { Base, Uc };

    /// Throws `std::runtime_error` with one clear line for a text that is no valid settings.
    static LaunchSettings parse(std::string_view json);
    /// `parse` of a regular file of sensible size; throws likewise, naming the file.
    static LaunchSettings read(const std::string& path);

    Launcher launcher = Launcher::Base;
    /// What is empty stays as the launcher has it. A file that names no launcher gets the own-account build.
    HandOver identity{.gamePlat = "bv", .gameChannelId = "1001"};
    BuildSettings build;
    /// False for a build that ships without the SDKs of its store and of the payment services.
    bool hasSdks = true;
};
