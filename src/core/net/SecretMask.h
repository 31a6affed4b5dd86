#pragma once

#include "platform/io/Value.h"

/// What goes into the log passes through here, and loses its passwords, session keys and codes.
namespace SecretMask {

std::string url(const std::string& address);
Value reply(const Value& object);

}  // namespace SecretMask
