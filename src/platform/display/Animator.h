#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/io/Clock.h"

class Clip;
class Tween;

/// Steps the playing clips and the tweens at the logical frame rate, whatever the display does.
class Animator {
public:
    static constexpr int kFramesPerSecond = 24;

    explicit Animator(const Clock& clock) : clock(clock) {}

    void add(Clip& clip);
    void add(std::shared_ptr<Tween> tween);

    void runDue();
    /// Nothing while nothing moves.
    std::optional<Milliseconds> nextDue() const;

private:
    bool isIdle() const { return clips.empty() && tweens.empty(); }
    std::int64_t frameNow() const;
    void wake();
    void step();

    const Clock& clock;
    std::vector<std::weak_ptr<Clip>> clips;
    std::vector<std::shared_ptr<Tween>> tweens;
    std::int64_t lastFrame = 0;
};
