#pragma once

#include <optional>

#include "standin/model/State.h"

namespace standin {

// Nothing when the path is empty or the file is missing or damaged.
std::optional<State> loadState(const std::string& path);

// Replaces the file in one step, so a crash leaves the old state or the new. An empty path keeps nothing.
void saveState(const State& state, const std::string& path);

}  // namespace standin
