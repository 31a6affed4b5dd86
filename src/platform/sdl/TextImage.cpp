#include "platform/sdl/TextImage.h"

#include <cmath>

#include "platform/sdl/SdlFonts.h"

namespace {

constexpr Colour kOutlineColour = 0x180C0C;
/// Text whose channels add up to no more than this would merge with its outline.
constexpr Colour kDarkSum = 0xD0;
constexpr double kMaxPixelSize = 4096;

bool isDark(Colour colour) {
    return (colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF) <= kDarkSum;
}

Pixel over(Pixel below, Colour colour, unsigned coverage) {
    // Most pixels are wholly inked or land on nothing, where the colour is all that shows; the division
    // below would cost as much as the rest of the painting.
    if (coverage == 255 || below >> kAlphaShift == 0) return coverage << kAlphaShift | (colour & kColourBits);
    const unsigned alpha = coverage + (below >> kAlphaShift) * (255 - coverage) / 255;
    return alpha << kAlphaShift | (mix(below, colour, coverage * 256 / alpha) & kColourBits);
}

/// Paints `coverage` of the shape in `colour`, or in the shape's own colours where it has them.
void paint(Image& image, Point pen, const GlyphShape& shape, const std::vector<std::uint8_t>& coverage,
           Colour colour) {
    const int left = static_cast<int>(pen.x) + shape.left, top = static_cast<int>(pen.y) + shape.top;
    const int beginX = std::max(0, -left), endX = std::min(shape.width, image.width - left);
    const bool ownColours = &coverage == &shape.ink && !shape.colours.empty();
    for (int y = std::max(0, -top); y < std::min(shape.height, image.height - top); ++y) {
        const std::uint8_t* covered = coverage.data() + y * shape.width;
        const Pixel* colours = ownColours ? shape.colours.data() + y * shape.width : nullptr;
        Pixel* line = image.row(top + y);
        for (int x = beginX; x < endX; ++x) {
            if (covered[x] != 0)
                line[left + x] =
                    over(line[left + x], colours ? colours[x] & kColourBits : colour, covered[x]);
        }
    }
}

}  // namespace

Rect textPixels(const TextBlock& text, double scale) {
    constexpr double kMargin = SdlFonts::kMaxOutline;
    const Rect& bounds = text.bounds;
    const double left = std::floor(bounds.x * scale) - kMargin, top = std::floor(bounds.y * scale) - kMargin;
    return {left, top, std::ceil(bounds.right() * scale) + kMargin - left,
            std::ceil(bounds.bottom() * scale) + kMargin - top};
}

Image textImage(const TextBlock& text, double scale, const Rect& part, SdlFonts& fonts) {
    Image image(static_cast<int>(part.width), static_cast<int>(part.height));
    // All outlines come first, so that none bites into its neighbour.
    for (const bool isOutline : {true, false}) {
        for (const TextBlock::Glyph& glyph : text.glyphs) {
            const double size = std::clamp(std::round(glyph.size * scale), 1.0, kMaxPixelSize),
                         reach = 2 * size;
            const Point pen =
                Point{std::round(glyph.pen.x * scale), std::round(glyph.pen.y * scale)} - part.origin();
            const Rect near{-reach, -reach, part.width + 2 * reach, part.height + 2 * reach};
            if (!near.contains(pen) || (isOutline && isDark(glyph.colour))) continue;
            const GlyphShape& shape = fonts.shape(glyph.cluster, static_cast<int>(size));
            paint(image, pen, shape, isOutline ? shape.outline : shape.ink,
                  isOutline ? kOutlineColour : glyph.colour);
        }
    }
    return image;
}
