/*
 * Plays effects and one music track through SDL_mixer. Effects are decoded on first use and kept
 * in the device, while a track streams its music for as long as it lives. The audio object and its
 * tracks share the device, so the mixer closes only when the last of them goes. At the end of the
 * music the sound thread just posts an event, and the next `poll` finds the mixer quiet and runs
 * the track's completion.
 */
#include "platform/sdl/SdlAudio.h"

#include <map>
#include <utility>

#include <SDL_mixer.h>

#include "platform/io/Log.h"
#include "platform/sdl/MutedErrors.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlService.h"

namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 2048;
constexpr int kAnyFreeChannel = -1;

bool openDevice() {
    const MutedErrors muted;
    return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

/// Runs on the sound thread, so it only wakes the loop.
void wakeLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void reportUnplayable(const Sound& sound) {
    Log::error("the sound " + sound.name + " cannot be played");
}

}  // namespace

struct SdlAudio::Device {
    Device() {
        if (isOpen) {
            Mix_HookMusicFinished(wakeLoop);
        } else {
            Log::warning("there is no sound device; the game runs silent");
        }
    }
    ~Device() {
        // Chunks go while the mixer is still open. `service`, being a member, stops SDL's audio
        // only after this body.
        effects.clear();
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
    }

    SdlService service{SDL_INIT_AUDIO};
    // Must stay below `service`: members start in order, and the device needs SDL's audio running.
    bool isOpen = service.isRunning() && openDevice();
    std::map<SoundData, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    Track* playing = nullptr;
};

class SdlAudio::Track : public SoundChannel {
public:
    Track(std::shared_ptr<Device> output, const Sound& sound, std::function<void()> completion)
        : device(std::move(output)), completion(std::move(completion)) {
        if (!device->isOpen) return;
        file = sound.read();
        if (!file.empty()) music.reset(Mix_LoadMUS_RW(streamOver(file), SDL_TRUE));
        if (music && Mix_PlayMusic(music.get(), 1) == 0) {
            device->playing = this;
        } else {
            reportUnplayable(sound);
        }
    }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() override {
        // A newer track may already stand here, and must stay.
        if (device->playing == this) device->playing = nullptr;
    }

    /// The completion may destroy this track.
    void complete() { std::exchange(completion, {})(); }

private:
    std::shared_ptr<Device> device;
    std::function<void()> completion;
    /// The music streams from these bytes, and freeing it stops it.
    std::string file;
    // Declared after `file`, so that it is freed before the bytes it reads.
    Handle<Mix_Music, Mix_FreeMusic> music;
};

SdlAudio::SdlAudio() : device(std::make_shared<Device>()) {}

void SdlAudio::playEffect(const SoundData& sound) {
    if (!device->isOpen || !sound) return;
    const auto [entry, isNew] = device->effects.try_emplace(sound);
    auto& samples = entry->second;
    // A sound that fails to load leaves an empty entry, so it is read and reported only once.
    if (isNew) {
        const std::string file = sound->read();
        if (!file.empty()) samples.reset(Mix_LoadWAV_RW(streamOver(file), SDL_TRUE));
        if (!samples) reportUnplayable(*sound);
    }
    if (samples) Mix_PlayChannel(kAnyFreeChannel, samples.get(), 0);
}

std::unique_ptr<SoundChannel> SdlAudio::playTrack(const SoundData& sound, std::function<void()> completion) {
    if (!sound) return std::make_unique<SoundChannel>();
    return std::make_unique<Track>(device, *sound, std::move(completion));
}

void SdlAudio::poll() {
    // Cleared before the call, since the completion may start a new track, which then sets
    // `playing` itself.
    if (device->playing && !Mix_PlayingMusic()) std::exchange(device->playing, nullptr)->complete();
}
