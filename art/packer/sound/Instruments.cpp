/*
 * Holds one function per instrument, each turning a note into samples, and finds them by name. An
 * instrument works out its partials and times from the note's pitch and length, then passes them
 * through a Voice: partials first, then noise, then the shaping that yields the samples. Some
 * leave out a stage, such as the noise-only effects at the end.
 */
#include "packer/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "packer/Error.h"
#include "packer/sound/Voice.h"

// The figures in this file are the instruments themselves: ratio, gain and decay of each partial.

namespace packer {
namespace {

constexpr int kHarmonics = 14;
constexpr double kStrike = 0.002;

/// A slightly stiff string plucked at `place` along its length. Its upper partials die first.
std::vector<Partial> pluckedString(double place, double rollOff, double decay) {
    std::vector<Partial> partials;
    for (int n = 1; n <= kHarmonics; ++n) {
        // Stiffness pulls the upper partials sharp: the 14th lies at about 14.08 times the pitch,
        // not 14. The sine weakens partials that have a node near the plucking point; at 0.17 the
        // 6th almost vanishes. The 14th decays about eight times as fast as the first.
        partials.push_back({n * std::sqrt(1 + 0.00006 * n * n),
                            std::sin(n * place * std::numbers::pi) / std::pow(n, rollOff),
                            decay / std::pow(n, 0.8)});
    }
    return partials;
}

Samples zheng(const Note& note) {
    // Higher strings die sooner: a pitch of 300 gives 0.8, 1200 gives 0.4, and 75 would give 1.6
    // but is held at 1.2. The pitch must be above zero.
    const double decay = std::clamp(0.8 * std::sqrt(300 / note.pitch), 0.3, 1.2);
    const double vibrato = note.length > 0.7 ? 0.005 : 0;
    // The string rings on for 1.2 after the note, but no longer than four decays. With length 1
    // and decay 0.4 the limit of 1.6 applies, not 2.2.
    return Voice(note, std::min(note.length + 1.2, 4 * decay), {vibrato, 0.004})
        .addPartials(pluckedString(0.17, 1.45, decay))
        .addNoise({5, 0.1, 0.008}, 1)
        .shaped(kStrike, 0.6);
}

Samples pipa(const Note& note) {
    // Plucked nearer the end and with a gentler roll-off than the zheng, so the upper partials are
    // stronger. The decay is the same at every pitch.
    return Voice(note, std::min(note.length + 0.3, 1.5), {.scoop = 0.008})
        .addPartials(pluckedString(0.12, 1.15, 0.34))
        .addNoise({6, 0.14, 0.006}, 1)
        .shaped(kStrike, 0.25);
}

Samples flute(const Note& note) {
    // The 0.12 in the shaping is a floor for short notes; beyond a length of 0.4 the share of 0.3
    // takes over.
    return Voice(note, note.length + 0.07, {0.006, -0.02})
        .addPartials({{1, 0.36, 4}, {2, 0.11, 3}, {3, 0.06, 2}, {4, 0.015, 2}, {5, 0.008, 1}})
        .addNoise({1, 0.02}, 12)
        .addNoise({3, 0.025, 0.12}, 2)
        .shaped(0.06, std::max(0.12, note.length * 0.3));
}

/// The mouth organ, for held chords. Each pair of reeds beats slowly.
Samples sheng(const Note& note) {
    // At a pitch of 440, the partials 1 and 1.003 differ by 1.32 hertz, so they beat a little
    // faster than once a second.
    return Voice(note, note.length + 0.5)
        .addPartials({{1, 0.2}, {1.003, 0.08}, {2, 0.08}, {2.004, 0.04}, {3, 0.04}, {4, 0.015}})
        .shaped(note.length * 0.3, note.length * 0.3 + 0.4);
}

/// An open "ah": harmonics weighted by the vowel's three resonances.
Samples cry(const Note& note) {
    constexpr std::pair<double, double> kResonances[] = {{780, 1}, {1220, 0.6}, {2750, 0.25}};
    // The geometric mean of both pitches: a glide from 400 to 900 is weighted as if it stayed at
    // 600. The weights are worked out once, not along the glide.
    const double middle = std::sqrt(note.pitch * note.endPitch);
    std::vector<Partial> partials;
    // Stops below 4000 hertz: a middle of 600 gets six harmonics, the last at 3600.
    for (double n = 1; n * middle < 4000; ++n) {
        double gain = 0.15;
        for (const auto& [hertz, strength] : kResonances) {
            // A resonance counts in full at its centre and half at 130 hertz to either side.
            gain += strength / (1 + std::pow((n * middle - hertz) / 130, 2));
        }
        partials.push_back({n, 0.5 * gain / std::pow(n, 0.7), note.length});
    }
    return Voice(note, note.length, {0.025, -0.12})
        .addPartials(partials)
        .addNoise({1100 / middle, 0.07, note.length}, 2)
        .shaped(0.035, note.length * 0.6);
}

Samples bell(const Note& note) {
    // The clamp keeps very short notes audible and long ones from ringing on: length 3 gives decay
    // 0.9 and a voice of 3.6.
    const double decay = std::clamp(note.length, 0.1, 0.9);
    return Voice(note, 4 * decay)
        .addPartials({{1, 0.4, decay},
                      {2.003, 0.1, decay * 0.6},
                      {2.76, 0.13, decay * 0.35},
                      {5.4, 0.06, decay * 0.15}})
        .shaped(kStrike, decay);
}

Samples gong(const Note& note) {
    std::vector<Partial> partials;
    // The ratios are not whole numbers, so no clear harmonic series forms. The close pair 1 and
    // 1.012 beats 1.2 times a second at a pitch of 100.
    for (const double ratio : {1.0, 1.012, 1.52, 2.01, 2.44, 2.93, 3.47, 4.18, 4.9, 5.83, 7.1, 8.6, 10.3}) {
        partials.push_back({ratio, 0.24 / std::pow(ratio, 0.75), note.length / 3 / std::pow(ratio, 0.4)});
    }
    return Voice(note, note.length, {.scoop = 0.05})
        .addPartials(partials)
        .addNoise({14, 0.08, note.length / 10}, 1.5)
        .shaped(0.005, note.length / 2);
}

Samples drum(const Note& note) {
    // The note's length is not used here. The ratios lie close to the modes of a round drumhead.
    return Voice(note, 0.7, {.scoop = 0.7})
        .addPartials({{1, 0.7, 0.15}, {1.59, 0.3, 0.08}, {2.14, 0.2, 0.05}, {2.92, 0.1, 0.03}})
        .addNoise({9, 0.25, 0.014}, 0.8)
        .shaped(kStrike, 0.2);
}

Samples block(const Note& note) {
    // A fixed short knock, whatever the note's length, with a quarter of the usual strike time.
    return Voice(note, 0.16)
        .addPartials({{1, 0.6, 0.024}, {1.48, 0.2, 0.012}, {2.67, 0.16, 0.007}})
        .addNoise({3, 0.15, 0.003}, 1)
        .shaped(kStrike / 4, 0.05);
}

Samples wind(const Note& note) {
    // The two shaping values add up to the whole length, 0.55 and 0.45 of it.
    return Voice(note, note.length).addNoise({1, 0.35}, 2.5).shaped(note.length * 0.55, note.length * 0.45);
}

Samples burst(const Note& note) {
    return Voice(note, note.length).addNoise({1, 0.6, note.length / 3}, 0.9).shaped(kStrike, note.length / 2);
}

Samples sparks(const Note& note) {
    return Voice(note, note.length).addNoise({1, 0.8}, 1).crackle(70).shaped(kStrike, note.length * 0.7);
}

}  // namespace

// A new instrument needs an entry in this table as well as its function. Names must match exactly,
// case included.
Instrument findInstrument(const std::string& name) {
    static const std::map<std::string, Instrument> kInstruments = {
        {"zheng", zheng}, {"pipa", pipa}, {"flute", flute}, {"sheng", sheng},
        {"cry", cry},     {"bell", bell}, {"gong", gong},   {"drum", drum},
        {"block", block}, {"wind", wind}, {"burst", burst}, {"sparks", sparks},
    };
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw Error("unknown instrument \"" + name + "\"");
    return found->second;
}

}  // namespace packer
