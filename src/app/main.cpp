/*
 * Reads the command line into flags, turns these into launch settings, then builds the platform
 * services and hands control to the window's loop. The two phases fail apart: a runtime error
 * while parsing or reading settings ends with the bad-usage status, and one raised while playing
 * ends with the cannot-run status. Both are logged before the process returns.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "launcher/PelioBase.h"
#include "platform/Runtime.h"
#include "platform/io/CurlHttpClient.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"
#include "platform/io/Storage.h"
#include "platform/io/SystemClock.h"
#include "platform/io/Url.h"
#include "platform/native/StandinNative.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlWindow.h"

namespace {

constexpr int kCannotRun = 1, kBadUsage = 2;

struct Flags {
    std::string settingsFile, accountServer, dataFolder;
    bool verbose = false;
};

void declare(CLI::App& command, Flags& flags) {
    command.add_option("--settings", flags.settingsFile, "The build settings, as JSON")->type_name("FILE");
    command
        .add_option("--account-server", flags.accountServer, "The account server, in place of the settings'")
        ->type_name("URL");
    command.add_option("--data-dir", flags.dataFolder, "Where to keep the login and the settings")
        ->type_name("DIR");
    command.add_flag("--verbose", flags.verbose, "Log every request and reply, with secrets masked");
    command.set_version_flag("--version", "tangying " TANGYING_VERSION);
}

LaunchSettings settingsOf(const Flags& flags) {
    LaunchSettings settings =
        flags.settingsFile.empty() ? LaunchSettings{} : LaunchSettings::read(flags.settingsFile);
    // Without the option, whatever the settings file or the defaults gave stays as it is.
    if (flags.accountServer.empty()) return settings;
    if (!Url::isWeb(flags.accountServer))
        throw std::runtime_error("--account-server must be an http or https address");
    // Both fields take the same address, so the option leaves neither pointing at the server from
    // the settings file.
    settings.build.accountServer = settings.build.accountServer60 = flags.accountServer;
    return settings;
}

void play(const LaunchSettings& settings, const Flags& flags) {
    const std::string installFolder = SdlWindow::executableFolder() + "packages/";
    const std::string libraryFile = installFolder + "Main" + std::string(Package::kExtension);
    const auto library = Package::open(libraryFile);
    if (!library) throw std::runtime_error("cannot read the package " + libraryFile);

    SdlFonts fonts(library->font());
    SdlWindow window(fonts, "棠影记");
    SdlAudio audio;
    SystemClock clock;
    CurlHttpClient http;
    Storage storage(flags.dataFolder.empty() ? SdlWindow::dataFolder() : flags.dataFolder);
    StandinNative native;
    // The closure owns its engine, seeded once, and is mutable because each draw advances that
    // engine. Results run from 0 up to but not including 1.
    const auto random = [engine = std::mt19937(std::random_device()())]() mutable {
        return std::uniform_real_distribution()(engine);
    };

    // Declared last, so it is destroyed before the services handed to it. It must exist before the
    // launch, as the root reaches for Runtime::current() when it takes over.
    Runtime runtime({clock, http, storage, audio, window, fonts, *library, installFolder, random});
    PelioBase::launch(settings, native);
    window.run(runtime);
}

int fail(const std::exception& error, int status) {
    Log::error(error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("棠影记, a card-collecting role-playing game set in an imperial palace.", "tangying");
    Flags flags;
    declare(command, flags);
    LaunchSettings settings;
    try {
        command.parse(argc, argv);
        settings = settingsOf(flags);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. CLI::Success is itself a runtime
        // error, so this handler has to come first, or they would be reported as bad usage.
        return command.exit(request);
    } catch (const std::runtime_error& error) {
        return fail(error, kBadUsage);
    }

    Log::setVerbose(flags.verbose);
    try {
        play(settings, flags);
    } catch (const std::runtime_error& error) {
        return fail(error, kCannotRun);
    }
}
