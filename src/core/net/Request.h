#pragma once

#include "core/net/Query.h"

class Main;

struct Request {
    /// What is asked; "server" and "login" go to the account server and the zone login. It may carry fixed
    /// keys of its own ("scroll&e=1").
    std::string action;
    Query query;
    /// Handed to the reply's setter, which tells its callers apart by it.
    int code = 0;
    /// For the log only.
    std::string title;

    /// The action's bare name, which chooses the reply's setter.
    std::string source() const { return action.substr(0, action.find('&')); }
};

namespace FuncSetData {

/// Sends a request on the main channel, in place of the one in flight, and covers the screen until its reply.
void getData(Main& rt, const Request& request);

/// The same for an "action" request: `sendAction(rt, Query::key("g6"), 10)`.
void sendAction(Main& rt, const Query& query, int code, const std::string& title = {});

}  // namespace FuncSetData

namespace FuncTalkData {

/// Sends a world-message poll on the talk channel, unseen by the player.
void getData(Main& rt, const Request& request);

}  // namespace FuncTalkData

/// The codes of a "server" request.
namespace AccountRequest {

inline constexpr int kRegister = 1, kLogIn = 2, kGuest = 3;

}  // namespace AccountRequest
