#pragma once

#include "core/net/Request.h"

/// The URL of a request, with its keys in the order that the servers know.
namespace Addresses {

std::string onMainChannel(const Main& rt, const Request& request);
std::string onTalkChannel(const Main& rt, const Request& request);

}  // namespace Addresses
