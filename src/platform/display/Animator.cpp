/*
 * Turns clock time into numbered frames and steps the registered clips and tweens once for each
 * frame that has passed. `add` registers, `runDue` catches up, and `step` drops what has finished,
 * so that an idle animator asks for no wake-up.
 */
#include "platform/display/Animator.h"

#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace {

/// After a longer stall the animations slow down instead of leaping ahead.
constexpr int kMaxFramesAtOnce = 4;

}  // namespace

void Animator::add(Clip& clip) {
    if (clip.knownToAnimator) return;
    wake();
    clip.knownToAnimator = true;
    clips.push_back(std::static_pointer_cast<Clip>(clip.shared_from_this()));
}

void Animator::add(std::shared_ptr<Tween> tween) {
    wake();
    tweens.push_back(std::move(tween));
}

void Animator::wake() {
    // After an idle spell `lastFrame` is old; without this the newcomer would at once be stepped
    // through missed frames. Must run before the push, which ends the idleness.
    if (isIdle()) lastFrame = frameNow();
}

std::int64_t Animator::frameNow() const {
    return clock.ticks() * kFramesPerSecond / 1000;
}

std::optional<Milliseconds> Animator::nextDue() const {
    if (isIdle()) return std::nullopt;
    // Rounded up to the first millisecond of the next frame: for frame 1 that is 1023 / 24 = 42,
    // as 41 would still count as frame 0.
    return ((lastFrame + 1) * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

void Animator::runDue() {
    const std::int64_t now = frameNow();
    // Ten frames behind, it skips six and steps four.
    lastFrame = std::max(lastFrame, now - kMaxFramesAtOnce);
    while (lastFrame < now && !isIdle()) {
        ++lastFrame;
        step();
    }
}

void Animator::step() {
    // What an action starts now takes its first step on the next frame.
    const std::size_t clipCount = clips.size(), tweenCount = tweens.size();
    // By index, as an action may add clips and so move the vector's storage.
    for (std::size_t i = 0; i < clipCount; ++i) {
        if (const auto clip = clips[i].lock(); clip && clip->needsFrames()) clip->advance();
    }
    for (std::size_t i = 0; i < tweenCount; ++i) {
        if (const auto tween = tweens[i]; tween->isRunning()) tween->advance();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->isRunning(); });
    std::erase_if(clips, [](const auto& known) {
        const auto clip = known.lock();
        // Cleared together with the removal, so that `add` accepts the clip again.
        if (clip) clip->knownToAnimator = clip->needsFrames();
        return !clip || !clip->knownToAnimator;
    });
}
