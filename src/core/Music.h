#pragma once

#include "platform/AudioOutput.h"

class Main;

/// The background music: three tracks in turn. Every start goes on to the next track.
class Music {
public:
    explicit Music(Main& rt) : rt(rt) {}

    void updateSound();
    void removeSound() { soundAll.reset(); }

private:
    Main& rt;
    std::unique_ptr<SoundChannel> soundAll;
};
