#pragma once

#include "platform/display/Scheduler.h"

/// A repeating timer. It stops when it is destroyed and when its owner is removed, so its action may capture
/// the owner freely.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Starts afresh.
    void start(DisplayObject& owner, Milliseconds period, std::function<void()> action,
               int ticks = Scheduler::kEndless);
    void stop();
    bool isRunning() const;

private:
    std::weak_ptr<Scheduler::Task> task;
};

inline constexpr Milliseconds kOneSecond = 1000;

/// Runs `action` once after `delay`, unless `owner` has been removed by then.
void delayCall(DisplayObject& owner, Milliseconds delay, std::function<void()> action);
