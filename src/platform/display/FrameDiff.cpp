#include "platform/display/FrameDiff.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace {

/// Beyond this many added and removed commands, all that lies between the common start and end counts as
/// changed; by then most of the screen has.
constexpr int kMostEdits = 64;

using Commands = std::span<const DrawCommand>;

/// Equal commands hash alike: the hash takes what tells most commands apart, and adding zero makes -0 hash
/// as 0, which compares equal to it.
std::uint64_t hashOf(const DrawCommand& command) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto mixIn = [&](std::uint64_t word) { hash = (hash ^ word) * kPrime; };
    mixIn(reinterpret_cast<std::uintptr_t>(command.picture.get()));
    mixIn(reinterpret_cast<std::uintptr_t>(command.text.get()));
    mixIn(command.fill);
    const Transform& transform = command.transform;
    for (const double number : {transform.a, transform.b, transform.tx, transform.ty, command.alpha}) {
        mixIn(std::bit_cast<std::uint64_t>(number + 0.0));
    }
    return hash;
}

/// At least this many steps lead from `before` to `after`: one for each command that has no equal in the
/// other list. Hashes can only find too many equals, never too few.
int fewestEdits(Commands before, Commands after) {
    // Open addressing, at most half full, on the hash's high bits, which all of its words stir.
    struct Slot {
        std::uint64_t hash = 0;
        int unmatched = 0;
    };
    const int bits = std::bit_width(2 * before.size() + 1);
    std::vector<Slot> slots(std::size_t{1} << bits);
    const auto find = [&](std::uint64_t hash) -> Slot& {
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
        for (std::size_t at = hash * kGolden >> (64 - bits);; at = (at + 1) % slots.size()) {
            if (slots[at].hash == hash || slots[at].hash == 0) return slots[at];
        }
    };
    // Zero marks a free slot.
    const auto hashedOf = [](const DrawCommand& command) { return hashOf(command) | 1; };
    for (const DrawCommand& command : before) {
        const std::uint64_t hash = hashedOf(command);
        Slot& slot = find(hash);
        slot.hash = hash;
        ++slot.unmatched;
    }
    int alike = 0;
    for (const DrawCommand& command : after) {
        if (Slot& slot = find(hashedOf(command)); slot.unmatched > 0) {
            --slot.unmatched;
            ++alike;
        }
    }
    return static_cast<int>(before.size() + after.size()) - 2 * alike;
}

void addAll(Commands commands, FrameChanges& changes) {
    for (const DrawCommand& command : commands) {
        changes.add(command);
    }
}

/// Finds the shortest way from `before` to `after` (Myers' greedy walk), and adds what it removes and adds.
/// Returns false when that takes more than `kMostEdits` steps.
bool addEdits(Commands before, Commands after, FrameChanges& changes) {
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int most = std::min(n + m, kMostEdits), offset = most + 1;
    // Where most commands have changed, as in a fight, the walk would take all of its steps to find that out.
    if (most < n + m && fewestEdits(before, after) > most) return false;
    // The furthest point along `before` reached on each diagonal, after each number of steps.
    std::vector<std::vector<int>> reached;
    std::vector<int> furthest(2 * offset + 1, 0);
    const auto startsBelow = [&](const std::vector<int>& row, int k, int steps) {
        return k == -steps || (k != steps && row[offset + k - 1] < row[offset + k + 1]);
    };
    int steps = 0;
    for (;; ++steps) {
        if (steps > most) return false;
        bool isDone = false;
        for (int k = -steps; k <= steps && !isDone; k += 2) {
            int x = startsBelow(furthest, k, steps) ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && before[x] == after[y]) {
                ++x;
                ++y;
            }
            furthest[offset + k] = x;
            isDone = x >= n && y >= m;
        }
        reached.push_back(furthest);
        if (isDone) break;
    }
    // Back from the end, one step at a time: each is an added or a removed command.
    for (int x = n, y = m; steps > 0; --steps) {
        const std::vector<int>& row = reached[steps - 1];
        const int k = x - y;
        const int previousK = startsBelow(row, k, steps) ? k + 1 : k - 1;
        const int previousX = row[offset + previousK], previousY = previousX - previousK;
        changes.add(previousK == k + 1 ? after[previousY] : before[previousX]);
        x = previousX;
        y = previousY;
    }
    return true;
}

}  // namespace

void FrameChanges::add(const DrawCommand& command) {
    const Rect area = command.visibleArea();
    if (!command.text) return shapes.add(area);
    if (area.isEmpty()) return;
    if (texts.size() < kMostTexts) return texts.push_back(command);
    textBoxes.add(area);
}

void addChanges(const DrawList& before, const DrawList& after, FrameChanges& changes) {
    Commands old(before), next(after);
    while (!old.empty() && !next.empty() && old.front() == next.front()) {
        old = old.subspan(1);
        next = next.subspan(1);
    }
    while (!old.empty() && !next.empty() && old.back() == next.back()) {
        old = old.first(old.size() - 1);
        next = next.first(next.size() - 1);
    }
    if (addEdits(old, next, changes)) return;
    addAll(old, changes);
    addAll(next, changes);
}
