#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/io/Clock.h"

/// Runs timers and delayed calls in the order in which they fall due. See `Timer` and `delayCall`.
class Scheduler {
public:
    static constexpr int kEndless = -1;

    struct Task {
        Ref<DisplayObject> owner;
        Milliseconds period;
        int ticksLeft;
        std::function<void()> action;
        Milliseconds due = 0;

        bool isLive() const { return ticksLeft != 0 && owner; }
    };

    explicit Scheduler(const Clock& clock) : clock(clock) {}

    std::shared_ptr<Task> add(Task task);
    void runDue();
    std::optional<Milliseconds> nextDue() const;

private:
    std::shared_ptr<Task> earliest() const;

    const Clock& clock;
    std::vector<std::shared_ptr<Task>> tasks;
};
