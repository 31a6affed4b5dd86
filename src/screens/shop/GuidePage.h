#pragma once

#include "toolkit/MC.h"

/// The scrolling text that tells where the game's resources come from.
View guidePage();
