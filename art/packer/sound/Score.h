#pragma once

#include <vector>

#include "packer/Json.h"

namespace packer {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Times are in seconds and pitches in hertz.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    /// Where the pitch glides to.
    double endPitch = 0;
    double gain = 1;
};

using Instrument = Samples (*)(const Note&);

struct Track {
    Instrument instrument = nullptr;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    double reverb = 0;
    /// The loudest sample of the finished sound.
    double level = 0;
};

/// Reads a sound as art/README.md describes it.
Score readScore(const Json& source);

}  // namespace packer
