#pragma once

#include "support/Client.h"

/// The first minutes of a new guest, played against the stand-in.
namespace NewPlayer {

/// From the launcher to the story's first screen.
void arrive(Client& client);
/// From there to the second screen, to the third, and to the first clip.
void chooseCompanion(Client& client);
void chooseName(Client& client);
void makeChoices(Client& client);

}  // namespace NewPlayer
