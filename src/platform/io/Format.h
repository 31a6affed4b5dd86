#pragma once

#include <string>
#include <string_view>

#include "platform/io/Clock.h"

namespace Format {

/// `number` with exactly `decimals` decimals.
std::string fixed(double number, int decimals);
/// Local time by a pattern of yyyy, MM, dd, HH, mm and ss; other characters stay. Empty for a time that no
/// calendar holds.
std::string date(Milliseconds sinceEpoch, std::string_view pattern);

}  // namespace Format
