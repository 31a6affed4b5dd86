/*
 * Compresses samples into an Ogg Vorbis string with libsndfile. The library writes through
 * callbacks that append to that string, and closing the file adds the last of the data.
 */
#include "packer/sound/Ogg.h"

#include <algorithm>
#include <memory>

#include <sndfile.h>

#include "packer/Error.h"

namespace packer {
namespace {

/// The Vorbis encoder keeps each block on the stack.
constexpr sf_count_t kBlockSamples = 8192;

sf_count_t lengthOf(void* bytes) {
    return std::ssize(*static_cast<std::string*>(bytes));
}

sf_count_t append(const void* data, sf_count_t length, void* bytes) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), length);
    return length;
}

}  // namespace

std::string encodeOgg(const Samples& samples) {
    std::string bytes;
    // Ogg is written front to back, so the position is always the end.
    SF_VIRTUAL_IO memory{.get_filelen = lengthOf,
                         .seek = [](sf_count_t, int, void* target) { return lengthOf(target); },
                         .write = append,
                         .tell = lengthOf};
    SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&memory, SFM_WRITE, &format, &bytes),
                                                       sf_close);
    if (!file) throw Error(sf_strerror(nullptr));
    // Counts are in samples, not frames, and the even block size keeps left and right together:
    // 20000 samples go out as 8192, 8192 and 3616.
    for (sf_count_t at = 0; at < std::ssize(samples); at += kBlockSamples) {
        const sf_count_t count = std::min(kBlockSamples, std::ssize(samples) - at);
        if (sf_write_float(file.get(), &samples[at], count) != count) throw Error(sf_strerror(file.get()));
    }
    // Closing writes out what the encoder still holds, so it must come before the string is
    // returned.
    file.reset();
    return bytes;
}

}  // namespace packer
