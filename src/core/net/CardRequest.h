#pragma once

#include "core/net/Request.h"
#include "toolkit/views/Quality.h"

/// The requests for lists of cards. The code says which window waits for the reply.
namespace CardRequest {

inline constexpr int kForTeam = 1, kForImprovement = 2, kForFeeding = 3, kForSwitch = 4;

inline Request list(CardKind kind, int code, const std::string& title = {}) {
    return {
        .action = "card", .query = Query().add("a", static_cast<int>(kind)), .code = code, .title = title};
}

}  // namespace CardRequest
