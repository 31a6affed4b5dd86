#pragma once

#include <cstdint>
#include <vector>

#include "packer/sound/Score.h"

namespace packer {

/// A sine at `ratio` times the note's pitch that falls to 1/e in `decay` seconds; with no decay it holds.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 0;
};

/// How a pitch moves about the written one, as shares of it.
struct Inflection {
    /// Sets in after the attack, as a player's does.
    double vibrato = 0;
    /// How far off the note starts.
    double scoop = 0;
};

/// The sound of one note, built up from sines and noise and then shaped.
class Voice {
public:
    Voice(const Note& note, double seconds, Inflection inflection = {});

    Voice& addPartials(const std::vector<Partial>& partials);
    /// Noise in a band around `band.ratio` times the pitch; a higher `sharpness` narrows it.
    Voice& addNoise(const Partial& band, double sharpness);
    /// Breaks the sound into random grains, like fire or a shower of sparks.
    Voice& crackle(double grainsPerSecond);
    /// Fades in and out over so many seconds, and hands the samples over.
    Samples shaped(double attack, double release);

private:
    /// From -1 to 1; seeded by the note, so that a sound is the same in every build.
    double random();

    std::vector<double> pitches_;
    Samples samples_;
    uint32_t seed_;
};

}  // namespace packer
