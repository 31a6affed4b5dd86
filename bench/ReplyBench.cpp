#include <algorithm>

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

/// `{"<object>": {"<key>": [{}, {}, ...]}}`, as long as a reply may be: `{}` and `,` pass the wire unencoded.
std::string longestList(const std::string& object, const std::string& key) {
    const std::string head = R"({")" + object + R"(": {")" + key + R"(": [)", tail = "]}}";
    std::string reply = head;
    reply.reserve(HttpClient::kMaxBodyBytes);
    while (reply.size() + 3 + tail.size() + 2 < HttpClient::kMaxBodyBytes)
        reply += "{},";
    reply.pop_back();
    return reply + tail;
}

/// `reply` damaged at its very end, where the parser finds it only after reading all the rest.
std::string damagedAtTheEnd(std::string reply) {
    reply.end()[-2] = ']';
    return reply;
}

/// `reply` with a number too small for a double as its list's last entry, which the parser takes as 0.
std::string underflowingAtTheEnd(std::string reply) {
    reply.replace(reply.rfind("{},{}"), 5, "1e-400");
    return reply;
}

/// Cards of the stand-in's shape, about 98 bytes each: as many as fit the size limit, and as many as a long
/// list held before a reply's lists were cut to the rows that a list keeps.
constexpr int kMostCardsWithinTheLimit = 85'000, kCardsOfTheFormerCut = 1 << 16;

enum class Logging { AsAPlayers, Verbose };

/// From the bytes of the longest list to the screen drawn, what that costs in memory, and the next frame.
void replyOfTheLongestList(benchmark::State& state, const std::string& stopName, const std::string& reply,
                           Logging logging) {
    // Unencoded, which the client reads as well: of `{`, `}` and `,` the wire carries as much as this anyway.
    const HttpResponse response{.body = "v=" + reply};
    for (auto _ : state) {
        if (response.body.size() > HttpClient::kMaxBodyBytes) {
            state.SkipWithError("the reply is over the size limit");
            break;
        }
        DrawnClient client;
        // What a verbose client writes, less the writing itself.
        if (logging == Logging::Verbose) Log::redirect([](Log::Level, std::string_view) {});
        Log::setVerbose(logging == Logging::Verbose);
        HttpClient::Completion deliver;
        client.network.onAnswer = [&](const HttpResponse&, const HttpClient::Completion& completion) {
            if (client.rt().load_Ctrl) deliver = completion;
        };
        std::ranges::find(Tour::stops(), stopName, &TourStop::name)->walk(client);
        client.network.onAnswer = nullptr;
        client.draw();
        const double megabytes = residentMegabytes();
        state.SetIterationTime(millisecondsFor([&] {
                                   deliver(response);
                                   client.draw();
                               }) /
                               1000);
        state.counters["growth_MB"] = residentMegabytes() - megabytes;
        state.counters["frame_ms"] = millisecondsFor([&] { client.stage().frame(kLayout); });
        Log::redirect({});
        Log::setVerbose(false);
    }
}

struct LongReply {
    const char* name;
    const char* stopName;
    std::string reply;
    Logging logging = Logging::AsAPlayers;
};

const bool longRepliesAreRegistered = [] {
    const LongReply replies[] = {
        {"activities", "Win_Board_Ctrl", longestList("board", "ts")},
        {"ladder", "Win_Ranking_Ctrl", longestList("ranking", "ts")},
        {"gains", "Win_Award_Ctrl", longestList("pgain", "ts")},
        {"activities_damaged", "Win_Board_Ctrl", damagedAtTheEnd(longestList("board", "ts"))},
        {"activities_underflowing", "Win_Board_Ctrl", underflowingAtTheEnd(longestList("board", "ts"))},
        {"cards", "Win_CardList_Ctrl", cardListReply(kCardsOfTheFormerCut)},
        {"cards_verbose", "Win_CardList_Ctrl", cardListReply(kCardsOfTheFormerCut), Logging::Verbose},
        {"cards_at_the_limit", "Win_CardList_Ctrl", cardListReply(kMostCardsWithinTheLimit)},
    };
    for (const LongReply& reply : replies) {
        benchmark::RegisterBenchmark((std::string("replyOfTheLongestList/") + reply.name).c_str(),
                                     [reply](benchmark::State& state) {
                                         replyOfTheLongestList(state, reply.stopName, reply.reply,
                                                               reply.logging);
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

BENCHMARK(slowestReplyOfTheTour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(replyOfAThousandCards)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
