#pragma once

#include <string_view>

namespace standin {

// The bytes of a file of standin/data, built into the program (drawings as PNG); empty when there is none.
std::string_view dataFile(std::string_view name);

}  // namespace standin
