#pragma once

#include <functional>
#include <memory>

#include "platform/io/Assets.h"

/// A track that is playing. Destroying it stops the track, and its completion never runs; a completion may
/// destroy its own channel.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const SoundData& sound) = 0;
    /// Plays a long sound once; `completion` runs from a later `poll`. A track that cannot be played never
    /// completes, so a playlist does not spin.
    [[nodiscard]] virtual std::unique_ptr<SoundChannel> playTrack(const SoundData& sound,
                                                                  std::function<void()> completion) = 0;
    virtual void poll() = 0;
};
