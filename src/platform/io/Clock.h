#pragma once

#include <cstdint>

using Milliseconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    /// The time of day, since 1970. It may jump.
    virtual Milliseconds now() const = 0;
    /// A steady count for timers and frames.
    virtual Milliseconds ticks() const = 0;
};
