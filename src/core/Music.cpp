/*
 * Plays a track and passes updateSound as the callback, which moves on to the next.
 */
#include "core/Music.h"

#include "core/Main.h"
#include "platform/Runtime.h"
#include "toolkit/assets/PackageArt.h"

namespace {

constexpr int kTrackCount = 3;

}  // namespace

void Music::updateSound() {
    removeSound();
    // Cycles 1, 2, 3, 1; a starting 0 gives 1.
    rt.currentGameSoundId = rt.currentGameSoundId % kTrackCount + 1;
    const SoundData track =
        FuncGame::getSoundCardById(rt, "sound.bgmusic" + std::to_string(rt.currentGameSoundId));
    if (track) soundAll = Runtime::current().audio.playTrack(track, [this] { updateSound(); });
}
