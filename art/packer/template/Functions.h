#pragma once

#include <string>

#include "packer/Json.h"

namespace packer {

/// Takes the list of its arguments.
using Function = Json (*)(const Json& arguments);

/// The built-in function of that name; throws if there is none or it does not take that many arguments.
Function findFunction(const std::string& name, size_t argumentCount);

/// A list's item, a text's character or a row's column; null if there is none.
Json elementOf(const Json& container, const Json& key);

/// The whole numbers from `first` to `last`, both included.
Json wholeRange(const Json& first, const Json& last);

}  // namespace packer
