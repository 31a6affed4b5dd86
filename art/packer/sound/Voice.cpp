/*
 * Synthesises one note sample by sample. The constructor works out a pitch curve, addPartials and
 * addNoise add sines and filtered noise that follow it, crackle scales what has been added so far,
 * and shaped fades the result and moves it out, so it comes last. Noise and crackle draw on one
 * random sequence, so the order of their calls changes the sound.
 */
#include "packer/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 0.4 * kSampleRate;
constexpr double kInaudible = 1e-4;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnset = 0.6;
constexpr double kScoopSeconds = 0.035;
constexpr double kGrainSeconds = 0.006;

double smoothStep(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

double fallPerSample(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
}

}  // namespace

// samples_ takes its size from pitches_, which must stay declared first.
Voice::Voice(const Note& note, double seconds, Inflection inflection)
    : pitches_(static_cast<size_t>(seconds * kSampleRate)),
      samples_(pitches_.size()),
      seed_(static_cast<uint32_t>(note.start * kSampleRate + note.pitch)) {
    for (size_t at = 0; at < pitches_.size(); ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        // The glide is geometric, so it is even in musical intervals: halfway from 220 to 440 Hz
        // it is at 311 Hz. After the note's length it holds the end pitch.
        const double glide = std::pow(note.endPitch / note.pitch, smoothStep(time / note.length));
        const double vibrato =
            inflection.vibrato * smoothStep(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
        pitches_[at] =
            note.pitch * glide * (1 + vibrato + inflection.scoop * std::exp(-time / kScoopSeconds));
    }
}

Voice& Voice::addPartials(const std::vector<Partial>& partials) {
    const double highest = pitches_.empty() ? 0 : std::ranges::max(pitches_);
    for (const Partial& partial : partials) {
        // Leaves out the whole partial if its peak would pass 17640 Hz, which keeps it below half
        // the sample rate, where it would fold back as a false tone.
        if (partial.ratio * highest > kHighestPitch) continue;
        const double fall = fallPerSample(partial.decay);
        double gain = partial.gain;
        double turns = 0;
        for (size_t at = 0; at < samples_.size() && std::abs(gain) > kInaudible; ++at, gain *= fall) {
            samples_[at] += static_cast<float>(gain) * std::sin(static_cast<float>(kTurn * turns));
            turns += partial.ratio * pitches_[at] / kSampleRate;
            // One subtraction is enough, as a step is at most 0.4 turns.
            if (turns >= 1) turns -= 1;
        }
    }
    return *this;
}

Voice& Voice::addNoise(const Partial& band, double sharpness) {
    // A state-variable filter in its trapezoidal form, which stays stable while the band sweeps.
    const double fall = fallPerSample(band.decay);
    double gain = band.gain;
    double bandState = 0;
    double lowState = 0;
    for (size_t at = 0; at < samples_.size() && gain > kInaudible; ++at, gain *= fall) {
        // The cap keeps the tangent away from its pole at half the sample rate.
        const double step =
            std::tan(std::numbers::pi * std::min(band.ratio * pitches_[at], kHighestPitch) / kSampleRate);
        const double passed =
            (bandState + step * (random() - lowState)) / (1 + step * (step + 1 / sharpness));
        bandState = 2 * passed - bandState;
        lowState += 2 * step * passed;
        // Dividing by the root of the band's power keeps low and high noise equally loud.
        samples_[at] += static_cast<float>(gain * passed / std::sqrt(step * sharpness));
    }
    return *this;
}

Voice& Voice::crackle(double grainsPerSecond) {
    const double fall = fallPerSample(kGrainSeconds);
    double grain = 1;
    for (float& sample : samples_) {
        // At 441 grains per second each sample has a 1% chance of starting a new grain of random
        // loudness; otherwise the last one fades.
        grain = std::abs(random()) < grainsPerSecond / kSampleRate ? std::abs(random()) : grain * fall;
        sample *= static_cast<float>(grain);
    }
    return *this;
}

Samples Voice::shaped(double attack, double release) {
    for (size_t at = 0; at < samples_.size(); ++at) {
        const double elapsed = static_cast<double>(at) / kSampleRate;
        const double left = static_cast<double>(samples_.size() - at) / kSampleRate;
        samples_[at] *= static_cast<float>(smoothStep(elapsed / attack) * smoothStep(left / release));
    }
    return std::move(samples_);
}

double Voice::random() {
    // Unsigned overflow wraps, and reading the bits as signed gives -1 up to just below 1.
    seed_ = seed_ * 1664525 + 1013904223;
    return std::ldexp(static_cast<int32_t>(seed_), -31);
}

}  // namespace packer
