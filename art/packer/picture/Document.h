#pragma once

#include <string>

#include "packer/Json.h"

namespace packer {

/// The size and view that a manifest gives a picture; zero and empty if it gives none.
struct Canvas {
    int width = 0;
    int height = 0;
    std::string viewBox;
};

/// Each setting may be null.
Canvas readCanvas(const Json& size, const Json& origin, const Json& viewBox);

/// Makes an expanded template a whole SVG document that holds the standard definitions.
std::string makeDocument(std::string content, const Canvas& canvas, const std::string& definitions);

}  // namespace packer
