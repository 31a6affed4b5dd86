#pragma once

#include <string>

class RootBase;

namespace FuncGame {

/// A sound of "CardSound", only while sound effects are switched on.
void playFightSoundById(const RootBase& rt, const std::string& id);
/// A sound of "CardSound", and one of the main library, whatever the settings.
void playSoundById(const RootBase& rt, const std::string& id);
void playLocalSoundById(const std::string& id);

}  // namespace FuncGame
