#pragma once

#include "core/net/Request.h"
#include "platform/io/HttpClient.h"

/// The two channels on the wire: each sends one request and hands its reply to the reply pipeline.
namespace Conn {

std::unique_ptr<HttpRequest> getData(Main& rt, const Request& request);

}  // namespace Conn

namespace ConnTalk {

std::unique_ptr<HttpRequest> getData(Main& rt, const Request& request);

}  // namespace ConnTalk
