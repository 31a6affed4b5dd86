#pragma once

#include "standin/model/Player.h"

// A new player's road: the story, then one or more lessons at each level from 2 to 10.
namespace standin::guide {

constexpr int kStory = 1;
constexpr int kDecomposing = 15;

// The stage as the client is told it.
int stage(const Player& player);

// Begins the lessons of the level just reached, and returns what they need in the player's hands.
Bundle reachLevel(Player& player);

// Moves on when the request just answered is the one that the lesson teaches.
void follow(Player& player, const std::string& request);

}  // namespace standin::guide
