/*
 * Hands tasks to the current runtime's scheduler and keeps only a weak reference, so a timer whose
 * task is gone reads as not running.
 */
#include "platform/display/Timer.h"

#include "platform/Runtime.h"

void Timer::start(DisplayObject& owner, Milliseconds period, std::function<void()> action, int ticks) {
    // The assignment below would otherwise lose the earlier task while it still had ticks left.
    stop();
    task = Runtime::current().scheduler().add({owner, period, ticks, std::move(action)});
}

void Timer::stop() {
    if (const auto running = task.lock()) running->ticksLeft = 0;
}

bool Timer::isRunning() const {
    const auto running = task.lock();
    return running && running->isLive();
}

void delayCall(DisplayObject& owner, Milliseconds delay, std::function<void()> action) {
    Runtime::current().scheduler().add({owner, delay, 1, std::move(action)});
}
