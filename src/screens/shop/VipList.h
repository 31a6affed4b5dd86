#pragma once

#include "toolkit/MC.h"

/// The scrolling list of every VIP level's privileges.
View vipList();
