#include "platform/display/Scheduler.h"

namespace {

/// A timer makes up for this much lost time, and no more: waking from suspend must not replay hours of ticks.
constexpr Milliseconds kMaxArrears = 1000;

}  // namespace

std::shared_ptr<Scheduler::Task> Scheduler::add(Task task) {
    task.period = std::max<Milliseconds>(task.period, 1);
    task.due = clock.ticks() + task.period;
    return tasks.emplace_back(std::make_shared<Task>(std::move(task)));
}

void Scheduler::runDue() {
    const Milliseconds now = clock.ticks();
    for (auto task = earliest(); task && task->due <= now; task = earliest()) {
        task->due = std::max(task->due, now - kMaxArrears) + task->period;
        if (task->ticksLeft > 0) --task->ticksLeft;
        task->action();
    }
    std::erase_if(tasks, [](const auto& task) { return !task->isLive(); });
}

std::optional<Milliseconds> Scheduler::nextDue() const {
    const auto task = earliest();
    return task ? std::optional(task->due) : std::nullopt;
}

std::shared_ptr<Scheduler::Task> Scheduler::earliest() const {
    std::shared_ptr<Task> first;
    for (const auto& task : tasks) {
        if (task->isLive() && (!first || task->due < first->due)) first = task;
    }
    return first;
}
