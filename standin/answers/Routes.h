#pragma once

#include "standin/answers/Call.h"

namespace standin {

// An empty reply, apart from the echo of the request's action key.
Wire replyTo(const Request& request);

// Answers a request to a zone's action script.
Wire answerPlayer(const Visit& visit, Player& player);

}  // namespace standin
