/*
 * Runs the real client as a child process to time its start and to read the processor time it uses
 * on a still screen. Program starts the child in its constructor and stops it in its destructor,
 * so a scope decides how long it runs. Its data folder doubles as the signal that the login screen
 * is there.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include "Measure.h"

using namespace std::chrono_literals;

namespace {

constexpr double kLauncherMilliseconds = 2000;

/// The real program on the real clock, in a window that shows nowhere.
class Program {
public:
    Program() : process(fork()) {
        if (process != 0) return;
        // The 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execl(CLIENT_PROGRAM, CLIENT_PROGRAM, "--data-dir", data.path().c_str(), nullptr);
        // Reached only when execl fails. It ends the child without running the exit handlers and
        // buffers copied from the parent.
        _exit(1);
    }
    // A copy would signal and wait for the same process a second time.
    Program(const Program&) = delete;
    ~Program() {
        kill(process, SIGTERM);
        // Waits for the end, so that no zombie is left and the folder, a member, outlives the
        // process that uses it.
        waitpid(process, nullptr, 0);
    }

    /// Building the login screen is the first thing that writes to the data folder.
    void waitForLoginScreen() const {
        // Looks once a millisecond and returns after 10000 tries even if the folder is still
        // empty.
        for (int tries = 0; tries < 10000 && std::filesystem::is_empty(data.path()); ++tries) {
            std::this_thread::sleep_for(1ms);
        }
    }

    double cpuMilliseconds() const {
        // The clock covers all threads of the child since its start, so callers take the
        // difference of two readings.
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(process, &clock);
        clock_gettime(clock, &used);
        return 1e3 * static_cast<double>(used.tv_sec) + 1e-6 * static_cast<double>(used.tv_nsec);
    }

private:
    // Declared before `process`, so that the folder exists when the constructor forks.
    TempFolder data;
    pid_t process;
};

void startUpBeyondTheLauncher(benchmark::State& state) {
    for (auto _ : state) {
        // Lets the start happen inside the timed part and the stop, at the end of the pass,
        // outside it.
        std::optional<Program> program;
        const double total = millisecondsFor([&] { program.emplace().waitForLoginScreen(); });
        state.SetIterationTime((total - kLauncherMilliseconds) / 1000);
    }
}

void stillScreen(benchmark::State& state) {
    for (auto _ : state) {
        const Program program;
        program.waitForLoginScreen();
        std::this_thread::sleep_for(1s);
        const double before = program.cpuMilliseconds();
        const double watched = millisecondsFor([] { std::this_thread::sleep_for(3s); });
        // 30 ms of processor time in 3000 ms gives 1. Several busy threads can go beyond 100.
        state.counters["core_percent"] = 100 * (program.cpuMilliseconds() - before) / watched;

        // A window over the animated home screen is the harder case for drawing nothing.
        DrawnClient client;
        client.signInAsDemo();
        client.pressBack();
        client.draw();
        int frames = 0;
        for (int frame = 0; frame < 30 * Animator::kFramesPerSecond; ++frame) {
            client.waitFrames(1);
            frames += client.stage().refresh(kLayout);
        }
        state.counters["frames_in_30s"] = frames;
    }
}

BENCHMARK(startUpBeyondTheLauncher)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
