#include <benchmark/benchmark.h>

#include "Measure.h"
#include "tour/Tour.h"

namespace {

/// From the bytes of a screen's last reply to the screen drawn, with its pictures cached.
class ReplyTimer {
public:
    explicit ReplyTimer(DrawnClient& client) : client(client) {
        client.network.onAnswer = [this](const HttpResponse& response,
                                         const HttpClient::Completion& completion) {
            // Polls come at any time, and draw no window.
            if (!this->client.rt().load_Ctrl) return;
            deliver = [response, completion] { completion(response); };
        };
    }

    /// 0 for a screen that no reply draws.
    double milliseconds() const {
        if (!deliver) return 0;
        const auto redraw = [this, deliver = deliver] {
            deliver();
            client.draw();
        };
        redraw();
        return millisecondsFor(redraw);
    }

private:
    DrawnClient& client;
    std::function<void()> deliver;
};

void slowestReplyOfTheTour(benchmark::State& state) {
    for (auto _ : state) {
        double slowest = 0;
        for (const TourStop& stop : Tour::stops()) {
            DrawnClient client;
            const ReplyTimer timer(client);
            stop.walk(client);
            const double time = timer.milliseconds();
            if (time > slowest) state.SetLabel(stop.name);
            slowest = std::max(slowest, time);
        }
        state.SetIterationTime(slowest / 1000);
    }
}

void replyOfAThousandCards(benchmark::State& state) {
    DrawnClient client;
    client.signIn();
    const ReplyTimer timer(client);
    client.tap("选择人物");
    client.reply(cardListReply(1000));
    for (auto _ : state) {
        state.SetIterationTime(timer.milliseconds() / 1000);
        client.settle();
    }
}

BENCHMARK(slowestReplyOfTheTour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(replyOfAThousandCards)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
