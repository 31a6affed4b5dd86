#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/GlyphShape.h"

/// One face of a font, measured and drawn a cluster at a time. A face of fixed-size bitmaps, such as colour
/// emoji, is scaled to the line height and keeps its colours.
class FontFace {
public:
    /// Nothing when the bytes are no font. The face keeps them.
    static std::unique_ptr<FontFace> fromBytes(std::string bytes);
    /// Nothing when the file is missing or no font.
    static std::unique_ptr<FontFace> fromFile(const std::string& path, int index);
    ~FontFace();

    /// Whether it has every character of `cluster` that draws something.
    bool provides(std::u32string_view cluster) const;
    /// As a fraction of the font size.
    double advance(std::u32string_view cluster) const;
    GlyphShape shape(std::u32string_view cluster, int pixelSize);

    /// How far, in pixels, an outline reaches at most.
    static constexpr int kMaxOutline = 4;

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};
