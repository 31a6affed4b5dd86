#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"

/// How much a glyph, and the glyph with its outline, cover each pixel, row by row.
struct GlyphShape {
    /// The top left pixel, from the pen.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> ink, outline;
};

/// The label font. A character that it lacks is measured and drawn as a replacement mark.
class SdlFonts : public Fonts {
public:
    /// Throws std::runtime_error when the bytes are no font.
    explicit SdlFonts(std::string fontFileBytes);
    ~SdlFonts() override;

    double advance(char32_t character) override;
    /// Valid until the next call.
    const GlyphShape& shape(char32_t character, int pixelSize);

    /// How far, in pixels, an outline reaches at most.
    static constexpr int kMaxOutline = 4;

private:
    struct Face;
    std::unique_ptr<Face> face;
};
