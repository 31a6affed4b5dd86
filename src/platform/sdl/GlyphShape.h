#pragma once

#include <cstdint>
#include <vector>

/// How much a glyph, and the glyph with its outline, cover each pixel, row by row.
struct GlyphShape {
    /// The top left pixel, from the pen.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> ink, outline;
    /// A glyph of its own colours, such as an emoji, has them here, as ARGB pixels; the text's colour is for
    /// the others.
    std::vector<std::uint32_t> colours;
};
