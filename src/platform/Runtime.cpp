/*
 * Runs the main loop's turns and works out how long it may sleep between them. The constructor
 * makes the object reachable through `current`, which is valid only until the destructor ends.
 */
#include "platform/Runtime.h"

#include "platform/AudioOutput.h"
#include "platform/display/Stage.h"
#include "platform/io/HttpClient.h"

namespace {

constexpr Milliseconds kNetworkPollPeriod = 5;

Runtime* running = nullptr;

}  // namespace

Runtime::Runtime(Services services)
    : Services(std::move(services)), timers(clock), frames(clock), top(std::make_shared<Stage>()) {
    running = this;
}

Runtime::~Runtime() {
    // The display tree is emptied while `current` still answers, for whatever its objects call as
    // they go.
    top->removeChildren();
    removed.clear();
    running = nullptr;
}

Runtime& Runtime::current() {
    return *running;
}

void Runtime::turn() {
    http.poll();
    audio.poll();
    timers.runDue();
    frames.runDue();
    removed.clear();
}

std::optional<Milliseconds> Runtime::idleTime() const {
    const Milliseconds now = clock.ticks();
    const auto nextPoll = http.isBusy() ? std::optional(now + kNetworkPollPeriod) : std::nullopt;
    std::optional<Milliseconds> idle;
    for (const auto& due : {timers.nextDue(), frames.nextDue(), nextPoll}) {
        // The earliest deadline wins, and one already past gives 0 rather than a negative time.
        if (due && (!idle || *due - now < *idle)) idle = std::max<Milliseconds>(*due - now, 0);
    }
    return idle;
}
