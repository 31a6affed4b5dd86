#pragma once

#include "platform/display/Damage.h"
#include "platform/display/DrawList.h"

/// Adds to `damage` where `after` may show other pixels than `before`: the old and the new place of every
/// command that is not in both, in the same order among those that are.
void addChanges(const DrawList& before, const DrawList& after, Damage& damage);
