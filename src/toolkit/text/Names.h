#pragma once

#include <string_view>

namespace FuncGame {

/// False for a name with a slash, a backslash or a double quote, which the servers do not take.
inline bool chkName(std::string_view name) {
    return name.find_first_of("/\\\"") == std::string_view::npos;
}

}  // namespace FuncGame
