#pragma once

#include "core/net/Request.h"

/// The requests for world messages.
namespace ScrollRequest {

/// With `kWholeBoard` the reply redraws the board's filter and field too, and not only its lines.
inline constexpr int kLinesOnly = 0, kWholeBoard = 1;

inline Request board(int filter, int code) {
    return {.action = "scroll&c=" + std::to_string(filter), .code = code};
}

inline Request ticker() {
    return {.action = "scroll&e=1"};
}

}  // namespace ScrollRequest
