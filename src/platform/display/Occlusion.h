#pragma once

#include "platform/display/DrawList.h"

/// Drops the commands that opaque pictures above them cover completely.
void dropCovered(DrawList& list);
