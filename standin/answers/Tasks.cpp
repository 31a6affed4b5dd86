#include <algorithm>

#include "standin/answers/Areas.h"

namespace standin {
namespace {

constexpr int kSideTasksShown = 3;
constexpr int kRefreshesPerDay = 5;
constexpr Amount kRefreshGold = 10;
constexpr const char* kNotClaimable = "这个任务还不能领取。";

enum TaskState : int { kOpen, kDone, kClaimed };

const Task* mainTask(const Player& player) {
    const std::vector<Task>& tasks = catalogue().mainTasks;
    return player.mainTask < std::ssize(tasks) ? &tasks[player.mainTask] : nullptr;
}

bool mainTaskDone(const Player& player) {
    return mainTask(player) && player.level >= mainTask(player)->goal;
}

// Each refresh turns to the next tasks of the catalogue. Ids count from 1.
std::vector<int> sideTaskIds(const Player& player) {
    std::vector<int> ids;
    for (int at = 0; at < kSideTasksShown; ++at) {
        ids.push_back(
            (player.today.taskRefreshes * kSideTasksShown + at) % std::ssize(catalogue().sideTasks) + 1);
    }
    return ids;
}

const Task& sideTask(int id) {
    return requireNth(catalogue().sideTasks, id, kNotClaimable);
}

int sideTaskState(const Player& player, int id) {
    if (player.today.claimedTasks.contains(id)) return kClaimed;
    return player.today.count(sideTask(id).deed) >= sideTask(id).goal ? kDone : kOpen;
}

Wire taskRecord(int id, const Task& task, int state) {
    return {{"i", id},
            {"t", static_cast<int>(task.deed)},
            {"c", task.title},
            {"g", task.reward.gold},
            {"s", task.reward.silver},
            {"f", state}};
}

void tasks(Call& call) {
    const Player& player = call.player;
    Wire::List main;
    if (const Task* task = mainTask(player))
        main.push_back(taskRecord(player.mainTask + 1, *task, mainTaskDone(player) ? kDone : kOpen));
    const auto side = [&](int id) {
        const Task& task = sideTask(id);
        return taskRecord(id, task, sideTaskState(player, id))
            .set("m", outOf(std::min(player.today.count(task.deed), task.goal), task.goal));
    };
    call.reply.set("daily", {{"ts", main},
                             {"zs", listOf(sideTaskIds(player), side)},
                             {"p", outOf(player.today.taskRefreshes, kRefreshesPerDay)},
                             {"g", kRefreshGold}});
}

void claimMain(Call& call) {
    require(call.request.number("a") == call.player.mainTask + 1 && mainTaskDone(call.player), kNotClaimable);
    call.award(mainTask(call.player)->reward);
    ++call.player.mainTask;
    tasks(call);
}

void claimSide(Call& call) {
    const int id = call.request.number("a");
    require(std::ranges::count(sideTaskIds(call.player), id) > 0 && sideTaskState(call.player, id) == kDone,
            kNotClaimable);
    call.player.today.claimedTasks.insert(id);
    call.award(sideTask(id).reward);
    tasks(call);
}

void refresh(Call& call) {
    require(call.player.today.taskRefreshes < kRefreshesPerDay, "今天的刷新次数已用完。");
    call.player.pay({.gold = kRefreshGold});
    ++call.player.today.taskRefreshes;
    tasks(call);
}

}  // namespace

int claimableTasks(const Player& player) {
    const auto done = [&](int id) { return sideTaskState(player, id) == kDone; };
    return mainTaskDone(player) + static_cast<int>(std::ranges::count_if(sideTaskIds(player), done));
}

Routes taskRoutes() {
    return {{"daily", tasks}, {"i9", claimMain}, {"i6", claimSide}, {"i7", refresh}};
}

}  // namespace standin
