#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

/// ARGB; the colour is not multiplied by the alpha.
using Pixel = std::uint32_t;
inline constexpr Pixel kAlphaBits = 0xFF000000, kColourBits = 0x00FFFFFF;
inline constexpr int kAlphaShift = 24;

/// Goes `weight` 256ths of the way from one pixel to the other, two channels at a time.
inline Pixel mix(Pixel from, Pixel to, unsigned weight) {
    constexpr Pixel kEven = 0x00FF00FF;
    const Pixel even = (from & kEven) * (256 - weight) + (to & kEven) * weight;
    const Pixel odd = (from >> 8 & kEven) * (256 - weight) + (to >> 8 & kEven) * weight;
    return (even >> 8 & kEven) | (odd & ~kEven);
}

/// Pixels in memory, row by row.
struct Image {
    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// Nothing unless `file` is a sound PNG or JPEG file of a sensible size, which is checked first.
    static std::optional<Image> decode(std::string_view file);

    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    bool isBlank() const;
    bool isOpaque() const;
    /// The smallest rectangle that holds every pixel that is not wholly transparent; empty when there is
    /// none.
    Rect visiblePart() const;
    /// A copy of `part`, which must lie within.
    Image cut(const Rect& part) const;
    /// Gives transparent pixels their visible neighbours' colour, so that smoothing mixes no black into
    /// edges.
    void bleedColours();

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};
