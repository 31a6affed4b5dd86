#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

/// One line per call, on standard error. Control characters are escaped, so no input can forge a line.
namespace Log {

enum class Level { Debug, Warning, Error };
/// A longer line keeps its first this many bytes, and ends in "…".
constexpr std::size_t kMaxLineBytes = 2000;
using Sink = std::function<void(Level, std::string_view)>;

/// Debug lines are written only when verbose.
void setVerbose(bool verbose);
bool isVerbose();
/// Sends the lines to `sink` instead of standard error; an empty one restores that.
void redirect(Sink sink);

void debug(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

}  // namespace Log
