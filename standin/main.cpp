#include <csignal>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "standin/Server.h"
#include "standin/World.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kHighestPort = 65535;

void serveUntilStopped(const standin::Options& options, int port) {
    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::World world(options);
    const standin::Server server(world, port);
    std::cout << server.baseUrl() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    standin::Options options{.seed = std::random_device{}()};
    int port = 0;
    CLI::App flags{"Stand-in account and zone servers of Tangying, on 127.0.0.1. Prints its base URL."};
    flags.add_option("--port", port, "Port to listen on; 0, the default, takes any free one")
        ->check(CLI::Range(0, kHighestPort));
    flags.add_option("--state", options.stateFile, "File that keeps the accounts between runs")
        ->type_name("FILE");
    flags
        .add_option("--packages", options.packageFolder, "Folder of the asset packages that web builds fetch")
        ->type_name("DIR");
    try {
        flags.parse(argc, argv);
        serveUntilStopped(options, port);
    } catch (const CLI::CallForHelp&) {
        std::cout << flags.help();
    } catch (const std::exception& fault) {
        std::cerr << "tangying-standin: " << fault.what() << '\n';
        return kUsageError;
    }
}
