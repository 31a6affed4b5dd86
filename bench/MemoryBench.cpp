/*
 * Measures the memory that the client holds after a tour of its screens, and how much it grows
 * when windows are opened and closed a thousand times. Both benchmarks keep one client alive
 * throughout, so that whatever a window leaves behind adds up. Resident memory belongs to the
 * whole process, so the second compares readings taken within the same run.
 */
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "core/FuncWinLoad.h"
#include "core/data/Pipeline.h"
#include "standin/World.h"
#include "tour/Tour.h"

namespace {

/// Logs in again within the same run of the client, to a stand-in that has forgotten the rows before.
void startOver(DrawnClient& client) {
    // The server callback below shares ownership of the world, which keeps it alive after this
    // function returns. It refers to the client's clock, so the client must outlive it.
    const auto world = std::make_shared<standin::World>(
        standin::Options{.now = [&client] { return client.clock.now() / 1000; }});
    // Replaced before the login, so that the new world answers it.
    client.network.server = [world](const std::string& url) { return HttpResponse{world->answer(url).body}; };
    client.rt().removeServerLogout();
    FuncWinLoad::removeLoad(client.rt());
    FuncSetData::returnToLogin(client.rt());
    client.tap("login.btnlogin");
    client.startGame();
    client.outwaitToast();
}

/// The figure includes the stand-in and the test driver, which live in this process too.
void memoryAfterTheTour(benchmark::State& state) {
    for (auto _ : state) {
        DrawnClient client;
        client.signInAsDemo();
        for (const TourStop& stop : Tour::stops()) {
            if (stop.start != TourStop::Home) continue;
            startOver(client);
            stop.visit(client);
            client.draw();
        }
        state.counters["resident_MB"] = residentMegabytes();
    }
}

void memoryAfterAThousandWindows(benchmark::State& state) {
    constexpr const char* kOpeners[] = {"menu.menubtn8", "icon.icontask", "action.payawardBTN",
                                        "action.speakBTN", "选择人物"};
    DrawnClient client;
    client.signInAsDemo();
    const auto openAndClose = [&](int windows) {
        for (int i = 0; i < windows; ++i) {
            client.tap(kOpeners[i % std::size(kOpeners)]);
            client.draw();
            client.tap("返回");
            client.draw();
            // These records of the test client would otherwise grow with every window and count as
            // growth of the client.
            client.network.urls.clear();
            client.audio.effects.clear();
        }
    };
    for (auto _ : state) {
        // Opens each of the five windows four times first, so that what is loaded once and kept is
        // already in the baseline.
        openAndClose(20);
        const int objects = DisplayObject::liveCount();
        const double megabytes = residentMegabytes();
        openAndClose(1000);
        state.counters["more_objects"] = DisplayObject::liveCount() - objects;
        // From 100 MB to 103 MB gives 3.
        state.counters["growth_percent"] = 100 * (residentMegabytes() / megabytes - 1);
    }
}

BENCHMARK(memoryAfterTheTour)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memoryAfterAThousandWindows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
