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
/// Taps the clip that shows, and watches its fight until the next clip does.
void fightStoryFight(Client& client);
/// From the launcher through the whole story to the campaign map.
void playStory(Client& client);

/// Wins the next campaign gate, from home or from the map, and follows the level-up popup into the guide.
void levelUp(Client& client);
/// Taps where the guide's hand points.
void followHand(Client& client);
/// Levels up and follows the hand until that step shows.
void reachStep(Client& client, int step);

}  // namespace NewPlayer
