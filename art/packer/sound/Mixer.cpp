/*
 * Turns a score into finished stereo samples. The notes are placed in two separate channels, each
 * channel gets reverberation, and the mastering step interleaves them, trims the end and sets the
 * level. Both channels go through the same changes of length, so they stay equally long, which the
 * interleaving relies on.
 */
#include "packer/sound/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "packer/Error.h"

namespace packer {
namespace {

using Stereo = std::array<Samples, 2>;

/// Delays in samples. They are prime, so that the echoes never line up.
constexpr size_t kEchoDelays[] = {1433, 1601, 1867, 2053, 2251, 2399};
constexpr size_t kDiffuserDelays[] = {557, 347, 113};
// Lengthens each echo of the right channel, so that the two sides differ and the hall sounds wide.
constexpr size_t kRightEarDelay = 46;
constexpr double kHallSeconds = 1.8;
constexpr float kHallDamping = 0.35F;
constexpr float kDiffusion = 0.55F;
constexpr float kSilence = 0.002F;
// A fiftieth of a second.
constexpr size_t kFadeFrames = kSampleRate / 50;

void addInto(Samples& target, const Samples& source, size_t start, double gain) {
    // Grows the target where needed and never shortens it, so notes can come in any order.
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t at = 0; at < source.size(); ++at) {
        target[start + at] += source[at] * static_cast<float>(gain);
    }
}

Stereo perform(const Score& score) {
    Stereo mix;
    for (const Track& track : score.tracks) {
        // Maps pan -1 to 1 onto a quarter circle. The centre gives both sides 0.707, and as the
        // squares add up to 1, the power is the same at every position.
        const double angle = (track.pan + 1) * std::numbers::pi / 4;
        for (const Note& note : track.notes) {
            const Samples samples = track.instrument(note);
            const auto start = static_cast<size_t>(note.start * kSampleRate);
            addInto(mix[0], samples, start, note.gain * std::cos(angle));
            addInto(mix[1], samples, start, note.gain * std::sin(angle));
        }
    }
    return mix;
}

Samples echoes(const Samples& dry, size_t delay) {
    // Chosen so that an echo falls to a thousandth, or 60 decibels, within kHallSeconds. If the
    // delay were a tenth of that time, the factor would be 0.501, and ten rounds of it give 0.001.
    const auto feedback = static_cast<float>(std::pow(0.001, delay / (kHallSeconds * kSampleRate)));
    Samples wet(dry.size());
    float dulled = 0;
    for (size_t at = delay; at < dry.size(); ++at) {
        // A low-pass filter in the feedback: 65% of the new value and 35% of the last, so high
        // tones die sooner, as in a real room.
        dulled = std::lerp(wet[at - delay], dulled, kHallDamping);
        wet[at] = dry[at - delay] + feedback * dulled;
    }
    return wet;
}

void diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t at = 0; at < samples.size(); ++at) {
        // The slot still holds the value from `delay` samples ago and must be read before it is
        // overwritten. A single 1 comes out as -0.55 at once and as 0.6975 one delay later.
        const float delayed = line[at % delay];
        line[at % delay] = samples[at] + kDiffusion * delayed;
        samples[at] = delayed - kDiffusion * line[at % delay];
    }
}

/// Schroeder's reverberator: echoes side by side, smeared by all-pass filters in a row.
void addReverb(Samples& channel, size_t extraDelay, double amount) {
    // Makes room for the tail, since the echoes are no longer than their input.
    channel.resize(channel.size() + static_cast<size_t>(kHallSeconds * kSampleRate));
    Samples wet;
    for (const size_t delay : kEchoDelays) {
        // Reads the channel while it is still dry; the wet sum is mixed in at the end. Six echoes
        // at a gain of a third each.
        addInto(wet, echoes(channel, delay + extraDelay), 0, 2.0 / std::size(kEchoDelays));
    }
    for (const size_t delay : kDiffuserDelays) {
        diffuse(wet, delay);
    }
    addInto(channel, wet, 0, amount);
}

/// Interleaves the channels, brings the peak to `level` and cuts off the silent tail.
Samples master(const Stereo& mix, double level) {
    Samples samples;
    float peak = 0;
    for (size_t at = 0; at < mix[0].size(); ++at) {
        samples.insert(samples.end(), {mix[0][at], mix[1][at]});
        peak = std::max({peak, std::abs(mix[0][at]), std::abs(mix[1][at])});
    }
    // Comes before the division by the peak. It also ensures that the trimming below ends, at the
    // latest at the frame that holds the peak.
    if (peak == 0) throw Error("the sound is silent");
    while (std::max(std::abs(samples.back()), std::abs(samples[samples.size() - 2])) < peak * kSilence) {
        samples.resize(samples.size() - 2);
    }
    for (size_t at = 0; at < samples.size(); ++at) {
        // The samples are interleaved, so kFadeFrames frames are twice as many samples. The factor
        // stays 1 until that stretch, then falls in a line towards zero to avoid a click.
        const double fade = std::min(1.0, static_cast<double>(samples.size() - at) / (2 * kFadeFrames));
        samples[at] *= static_cast<float>(fade * level / peak);
    }
    return samples;
}

}  // namespace

Samples mixDown(const Score& score) {
    Stereo mix = perform(score);
    addReverb(mix[0], 0, score.reverb);
    addReverb(mix[1], kRightEarDelay, score.reverb);
    return master(mix, score.level);
}

}  // namespace packer
