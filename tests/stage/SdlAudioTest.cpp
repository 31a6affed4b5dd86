/*
 * Plays sounds through SdlAudio with a driver chosen by environment variable, and polls it by hand
 * to learn of completions. The tests check the order of completions, the log lines and that silent
 * or damaged playback completes nothing.
 */
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "platform/io/Package.h"
#include "platform/sdl/SdlAudio.h"
#include "support/Driver.h"

namespace {

using namespace std::chrono_literals;

class Audio : public testing::Test {
protected:
    // SDL reads the variable when audio starts, so it is set before the return statement
    // constructs the object. It stays set for the process, and each test sets it anew.
    static SdlAudio withDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, 1);
        return {};
    }

    // Polls about every millisecond for at least ten seconds, then gives up without failing; the
    // caller must check the condition again.
    static void pollUntil(SdlAudio& audio, const std::function<bool()>& condition) {
        for (int waited = 0; waited < 10'000 && !condition(); ++waited) {
            std::this_thread::sleep_for(1ms);
            audio.poll();
        }
    }

    const SoundData click =
        Package::open(Driver::packageFolder() + "Main.pack")->sound("com.sound.mouseclick");
    const std::function<void()> never = [] { ADD_FAILURE() << "completed"; };
    CapturedLog log;
    /// Outlives the audio output in each test.
    std::unique_ptr<SoundChannel> channel;
};

TEST_F(Audio, ACompletionMayStartTheNextTrackInItsOwnChannel) {
    SdlAudio audio = withDriver("dummy");
    int completions = 0;
    // Dropped before the first poll, so its completion must not be called.
    channel = audio.playTrack(click, never);
    channel.reset();
    audio.poll();
    audio.playEffect(click);
    channel = audio.playTrack(click, [&] {
        // Assigning here replaces the channel whose completion is still running, which the audio
        // output must survive. The second track then brings the count to 2.
        channel = audio.playTrack(click, [&] { ++completions; });
        ++completions;
    });
    pollUntil(audio, [&] { return completions == 2; });
    audio.poll();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Audio, ADamagedSoundIsReportedAndNeverCompletes) {
    SdlAudio audio = withDriver("dummy");
    const auto damaged = std::make_shared<Sound>(Sound{"com.damaged", [] { return "OggS rubbish"; }});
    audio.playEffect(damaged);
    audio.playEffect(damaged);
    channel = audio.playTrack(damaged, never);
    audio.poll();
    // Three plays leave two lines in the log.
    EXPECT_EQ(log.lines, std::vector<std::string>(2, "the sound com.damaged cannot be played"));
}

TEST_F(Audio, WithoutADeviceTheGameRunsSilent) {
    SdlAudio audio = withDriver("none");
    audio.playEffect(click);
    channel = audio.playTrack(click, never);
    audio.poll();
    EXPECT_EQ(log.lines, std::vector<std::string>{"there is no sound device; the game runs silent"});
}

}  // namespace
