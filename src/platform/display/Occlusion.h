#pragma once

#include <span>

#include "platform/display/DrawList.h"

/// Whether `covers` together leave nothing of `area` open.
bool isCovered(const Rect& area, std::span<const Rect> covers);

/// Drops the commands that opaque pictures above them cover completely.
void dropCovered(DrawList& list);
