#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace packer {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Tint { kNone, kBrighter, kDarker };

/// One picture taken from a drawing.
struct Cut {
    std::string symbol;
    /// The whole drawing if unset.
    std::optional<Box> box;
    Tint tint = Tint::kNone;
};

/// An SVG document that is rendered once for all the pictures cut from it.
struct Drawing {
    std::function<std::string()> document;
    /// Zero to take the document's own size.
    int width = 0;
    int height = 0;
    std::vector<Cut> cuts;
};

}  // namespace packer
