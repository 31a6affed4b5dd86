#pragma once

#include <cstdint>
#include <iterator>

namespace standin {

// The one source of chance, so that a seed repeats a whole run (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    const auto& pick(const auto& choices) { return choices.at(between(1, std::ssize(choices)) - 1); }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state;
};

}  // namespace standin
