#pragma once

#include "platform/AudioOutput.h"

/// Sound through SDL_mixer; silent when there is no device. One track plays at a time: a new one stops the
/// one before, which then never completes. A channel may outlive this.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();

    void playEffect(const SoundData& sound) override;
    std::unique_ptr<SoundChannel> playTrack(const SoundData& sound,
                                            std::function<void()> completion) override;
    void poll() override;

private:
    struct Device;
    class Track;

    std::shared_ptr<Device> device;
};
