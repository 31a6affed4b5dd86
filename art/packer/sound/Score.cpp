/*
 * Turns a JSON sound into tracks of timed notes. readScore checks the settings, then gives each
 * track a NoteReader, which walks through the words while a running beat and a current length
 * carry over from word to word, line to line and repeat to repeat. The reader converts beats to
 * seconds and pitch names to hertz, and collects the notes that go into the track.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "packer/Error.h"
#include "packer/sound/Instruments.h"

namespace packer {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kDefaultReverb = 0.2;
constexpr double kDefaultLevel = 0.7;
constexpr double kLongestSeconds = 600;
constexpr double kStrumSeconds = 0.022;
constexpr double kTremoloSeconds = 0.085;
constexpr double kTremoloGain = 0.5;
constexpr double kBarTolerance = 0.01;

// The position of the letter in kSemitones is its semitone, with blanks for the black keys. C4
// gives 48 against 57 for the concert A4, so 440 * 2^(-9/12) is about 261.6 Hz.
double hertzOf(const std::string& name, double transpose) {
    static const std::regex kPitch("([A-G])([#b]?)([0-9])");
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr double kConcertPitch = 440;
    constexpr int kConcertSemitone = 4 * 12 + 9;

    std::smatch parts;
    if (!std::regex_match(name, parts, kPitch)) throw Error("\"" + name + "\" is not a pitch");
    const int semitone = 12 * std::stoi(parts[3]) + static_cast<int>(kSemitones.find(parts.str(1))) +
                         (parts[2] == "#") - (parts[2] == "b");
    return kConcertPitch * std::exp2((semitone + transpose - kConcertSemitone) / 12);
}

/// Turns the words of one track into timed notes.
class NoteReader {
public:
    NoteReader(const Json& track, double tempo, double bar)
        : secondsPerBeat_(kSecondsPerMinute / tempo),
          bar_(bar),
          transpose_(track.value("transpose", 0.0)),
          gain_(track.value("gain", 1.0)),
          beat_(track.value("at", 0.0)) {
        if (beat_ < 0) throw Error("a track cannot start before the sound does");
    }

    void read(const Json& lines) {
        for (const Json& line : lines) {
            std::istringstream words(toText(line));
            for (std::string word; words >> word;) {
                readWord(word);
            }
        }
    }

    const std::vector<Note>& notes() const { return notes_; }

private:
    // "C4:2" sets the length to 2 beats, and later words without a colon keep using it. A rest,
    // "-", moves the beat on without adding a note.
    void readWord(std::string word) {
        if (word == "|") return checkBarLine();
        if (const size_t colon = word.find(':'); colon != word.npos) {
            beats_ = toNumber(word.substr(colon + 1));
            word.erase(colon);
        }
        // Written as a negation so that NaN is refused too.
        if (!(beats_ > 0) || (beat_ + beats_) * secondsPerBeat_ > kLongestSeconds) {
            throw Error("bad length at \"" + word + "\"");
        }
        if (word != "-") addChord(word);
        beat_ += beats_;
    }

    void checkBarLine() const {
        // The remainder is measured to the nearest bar line, so rounding errors pass on either
        // side: with 4 beats to the bar, beat 7.995 gives -0.005. Beats count from the start of
        // the sound, not of the track.
        if (bar_ > 0 && std::abs(std::remainder(beat_, bar_)) > kBarTolerance) {
            throw Error("a bar line falls on beat " + toText(fromNumber(beat_)));
        }
    }

    void addChord(std::string chord) {
        const bool tremolo = chord.ends_with('*');
        if (tremolo) chord.pop_back();
        std::istringstream pitches(chord);
        double start = beat_ * secondsPerBeat_;
        // Each further pitch of a chord starts 22 ms after the one before, like a strum.
        for (std::string pitch; std::getline(pitches, pitch, '+'); start += kStrumSeconds) {
            const size_t arrow = pitch.find('>');
            const double from = hertzOf(pitch.substr(0, arrow), transpose_);
            const double to = arrow == pitch.npos ? from : hertzOf(pitch.substr(arrow + 1), transpose_);
            notes_.push_back({start, beats_ * secondsPerBeat_, from, to, gain_});
            if (tremolo) repeatQuickly(notes_.back());
        }
    }

    // Takes a copy, because push_back may move the vector that the note came from. The full note
    // stays, and half-loud repeats follow every 85 ms: a note of 0.5 s from 0 gets five, the last
    // at 0.425 s.
    void repeatQuickly(Note note) {
        const double end = note.start + note.length - kTremoloSeconds / 2;
        note.gain *= kTremoloGain;
        note.length = kTremoloSeconds;
        for (note.start += kTremoloSeconds; note.start < end; note.start += kTremoloSeconds) {
            notes_.push_back(note);
        }
    }

    double secondsPerBeat_;
    double bar_;
    double transpose_;
    double gain_;
    double beat_;
    double beats_ = 1;
    std::vector<Note> notes_;
};

}  // namespace

Score readScore(const Json& source) {
    allowKeys(source, {"tempo", "bar", "reverb", "level", "pan", "tracks"});
    const double tempo = source.value("tempo", kSecondsPerMinute);
    Score score{.reverb = source.value("reverb", kDefaultReverb),
                .level = source.value("level", kDefaultLevel)};
    // Must come before any NoteReader, which divides by the tempo.
    if (tempo <= 0) throw Error("\"tempo\" must be positive");
    if (score.level <= 0 || score.level > 1) throw Error("\"level\" must be above 0 and at most 1");

    for (const Json& track : source.at("tracks")) {
        allowKeys(track, {"instrument", "notes", "at", "repeat", "gain", "pan", "transpose"});
        const std::string instrument = track.at("instrument");
        NoteReader reader(track, tempo, source.value("bar", 0.0));
        for (int round = 0; round < track.value("repeat", 1); ++round) {
            within(instrument, [&] { reader.read(track.at("notes")); });
        }
        const double pan = std::clamp(source.value("pan", 0.0) + track.value("pan", 0.0), -1.0, 1.0);
        score.tracks.push_back({findInstrument(instrument), pan, reader.notes()});
    }
    return score;
}

}  // namespace packer
