#pragma once

#include "standin/answers/Call.h"

namespace standin {

// The newest messages under the request's filter. The talk script gives them without a session.
Wire worldMessages(const State& state, const Request& request);

// Posts a notice of the system, with a card to look at if `link` has a design.
void announce(State& state, const std::string& text, const Card& link = {});

Routes worldBoardRoutes();

}  // namespace standin
