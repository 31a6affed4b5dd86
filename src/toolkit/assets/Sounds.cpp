#include "toolkit/assets/Sounds.h"

#include "platform/AudioOutput.h"
#include "platform/Runtime.h"
#include "toolkit/RootBase.h"
#include "toolkit/assets/PackageArt.h"

namespace {

void play(const SoundData& sound) {
    if (sound) Runtime::current().audio.playEffect(sound);
}

}  // namespace

void FuncGame::playFightSoundById(const RootBase& rt, const std::string& id) {
    if (rt.isOn(SoundSetting::Effects)) playSoundById(rt, id);
}

void FuncGame::playSoundById(const RootBase& rt, const std::string& id) {
    play(getSoundCardById(rt, "sound." + id));
}

void FuncGame::playLocalSoundById(const std::string& id) {
    play(FuncRes::getResSoundById("sound." + id));
}
