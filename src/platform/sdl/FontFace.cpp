#include "platform/sdl/FontFace.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <SDL_ttf.h>

#include "platform/display/Clusters.h"
#include "platform/display/TextLayout.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/Resample.h"
#include "platform/sdl/SdlHandles.h"

namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

/// Advances come in whole pixels, so they are measured at a size where that hardly matters.
constexpr int kMeasuringSize = 1024;
constexpr double kOutlinePerSize = 1.0 / 18;
constexpr SDL_Color kForeground{255, 255, 255, 255}, kBackground{0, 0, 0, 255};

FontHandle opened(FontHandle font, int hinting) {
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// A face of fixed-size bitmaps comes at its one size, whatever size is asked for.
bool isFixedSize(TTF_Font* font) {
    const int height = TTF_FontHeight(font);
    TTF_SetFontSize(font, kMeasuringSize / 2);
    const bool fixed = TTF_FontHeight(font) == height;
    TTF_SetFontSize(font, kMeasuringSize);
    return fixed;
}

/// The one character of `cluster` that draws something, or 0 when it has several.
char32_t onlyShownCharacter(std::u32string_view cluster) {
    char32_t shown = 0;
    for (const char32_t character : cluster) {
        if (isDefaultIgnorable(character)) continue;
        if (shown != 0) return 0;
        shown = character;
    }
    return shown;
}

double outlineRadius(int pixelSize) {
    return std::clamp<double>(pixelSize * kOutlinePerSize, 1, FontFace::kMaxOutline);
}

/// An empty shape of `width` by `height` pixels with `margin` more on every side.
GlyphShape framed(int left, int top, int width, int height, int margin) {
    GlyphShape shape{left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    shape.ink.resize(static_cast<std::size_t>(shape.width) * shape.height);
    return shape;
}

/// The coverage of a surface that the font drew shaded, whose palette runs from the background to the
/// foreground, so that a pixel's index is its coverage.
GlyphShape fromShaded(const SDL_Surface& cell, int left, int top, int margin) {
    GlyphShape shape = framed(left, top, cell.w, cell.h, margin);
    for (int y = 0; y < cell.h; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(cell.pixels) + y * cell.pitch, cell.w,
                    &shape.ink[(y + margin) * shape.width + margin]);
    }
    return shape;
}

Image imageOf(const SDL_Surface& cell) {
    Image image(cell.w, cell.h);
    for (int y = 0; y < cell.h; ++y) {
        std::copy_n(
            reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(cell.pixels) + y * cell.pitch),
            cell.w, image.row(y));
    }
    return image;
}

/// The colours and their coverage of a picture of a glyph.
GlyphShape fromColours(const Image& picture, int top, int margin) {
    GlyphShape shape = framed(0, top, picture.width, picture.height, margin);
    shape.colours.resize(shape.ink.size());
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y + margin) * shape.width + x + margin;
            shape.colours[at] = row[x];
            shape.ink[at] = static_cast<std::uint8_t>(row[x] >> kAlphaShift);
        }
    }
    return shape;
}

/// Widens the ink by `radius`, which the shape's margin has room for.
void addOutline(GlyphShape& shape, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> offsetsAndWeights;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const double weight = std::min(radius + 1 - std::hypot(x, y), 1.0);
            if (weight > 0)
                offsetsAndWeights.emplace_back(y * shape.width + x, static_cast<int>(weight * 256));
        }
    }
    shape.outline.resize(shape.ink.size());
    for (int at = 0; at < std::ssize(shape.ink); ++at) {
        const int ink = shape.ink[at];
        if (ink == 0) continue;
        for (const auto& [offset, weight] : offsetsAndWeights) {
            std::uint8_t& covered = shape.outline[at + offset];
            covered = std::max<int>(covered, ink * weight / 256);
        }
    }
}

}  // namespace

struct FontFace::Handles {
    /// The outline of one character, placed by its metrics.
    GlyphShape character(char32_t shown, int margin) const {
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(drawing.get(), shown, &minX, nullptr, nullptr, &maxY, nullptr);
        const SurfaceHandle cell(TTF_RenderGlyph32_Shaded(drawing.get(), shown, kForeground, kBackground));
        if (!cell) return {};
        return fromShaded(*cell, std::min(minX, 0), -std::max(TTF_FontAscent(drawing.get()), maxY), margin);
    }

    /// Outlines shaped together, such as a letter with its accents.
    GlyphShape shaped(const std::string& cluster, int margin) const {
        const SurfaceHandle cell(
            TTF_RenderUTF8_Shaded(drawing.get(), cluster.c_str(), kForeground, kBackground));
        if (!cell) return {};
        return fromShaded(*cell, 0, -TTF_FontAscent(drawing.get()), margin);
    }

    /// Bitmaps at their one size, scaled to `pixelSize`.
    GlyphShape scaled(const std::string& cluster, int pixelSize, int margin) const {
        const SurfaceHandle drawn(TTF_RenderUTF8_Blended(drawing.get(), cluster.c_str(), kForeground));
        const SurfaceHandle cell(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                       : nullptr);
        if (!cell) return {};
        const double scale = pixelSize * emPerPixel;
        Image picture = imageOf(*cell);
        picture.bleedColours();
        const int width = std::max(1, static_cast<int>(std::lround(cell->w * scale))),
                  height = std::max(1, static_cast<int>(std::lround(cell->h * scale)));
        const Transform placing{.a = static_cast<double>(width) / cell->w,
                                .d = static_cast<double>(height) / cell->h};
        const int top = -static_cast<int>(std::lround(TTF_FontAscent(drawing.get()) * scale));
        return fromColours(stretched(picture, placing, width, height), top, margin);
    }

    /// Opens both, and tells whether that worked.
    bool open(const std::function<TTF_Font*()>& openFont) {
        measuring = opened(FontHandle(openFont()), TTF_HINTING_NONE);
        drawing = opened(FontHandle(openFont()), TTF_HINTING_LIGHT);
        if (!measuring || !drawing) return false;
        fixedSize = isFixedSize(measuring.get());
        // A fixed-size face fills the line's height.
        emPerPixel =
            fixedSize ? kLineHeight / std::max(TTF_FontHeight(measuring.get()), 1) : 1.0 / kMeasuringSize;
        return true;
    }

    std::string bytes;
    FontHandle measuring, drawing;
    bool fixedSize = false;
    double emPerPixel = 1.0 / kMeasuringSize;
    int drawingSize = kMeasuringSize;
};

std::unique_ptr<FontFace> FontFace::fromBytes(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    handles->bytes = std::move(bytes);
    const std::string_view file = handles->bytes;
    const auto fromMemory = [&] {
        return file.empty() ? nullptr : TTF_OpenFontRW(streamOver(file), SDL_TRUE, kMeasuringSize);
    };
    return handles->open(fromMemory) ? std::unique_ptr<FontFace>(new FontFace(std::move(handles))) : nullptr;
}

std::unique_ptr<FontFace> FontFace::fromFile(const std::string& path, int index) {
    auto handles = std::make_unique<Handles>();
    const auto fromDisk = [&] { return TTF_OpenFontIndex(path.c_str(), kMeasuringSize, index); };
    return handles->open(fromDisk) ? std::unique_ptr<FontFace>(new FontFace(std::move(handles))) : nullptr;
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

FontFace::~FontFace() = default;

bool FontFace::provides(std::u32string_view cluster) const {
    return std::ranges::all_of(cluster, [&](char32_t character) {
        return isDefaultIgnorable(character) || TTF_GlyphIsProvided32(handles->measuring.get(), character);
    });
}

double FontFace::advance(std::u32string_view cluster) const {
    int pixels = 0;
    const char32_t shown = onlyShownCharacter(cluster);
    if (shown != 0 && !handles->fixedSize) {
        TTF_GlyphMetrics32(handles->measuring.get(), shown, nullptr, nullptr, nullptr, nullptr, &pixels);
    } else {
        TTF_SizeUTF8(handles->measuring.get(), Utf8::encode(cluster).c_str(), &pixels, nullptr);
    }
    return pixels * handles->emPerPixel;
}

GlyphShape FontFace::shape(std::u32string_view cluster, int pixelSize) {
    const double radius = outlineRadius(pixelSize);
    const int margin = static_cast<int>(std::ceil(radius));
    const char32_t shown = onlyShownCharacter(cluster);
    GlyphShape shape;
    if (handles->fixedSize) {
        shape = handles->scaled(Utf8::encode(cluster), pixelSize, margin);
    } else {
        if (pixelSize != handles->drawingSize) TTF_SetFontSize(handles->drawing.get(), pixelSize);
        handles->drawingSize = pixelSize;
        shape =
            shown != 0 ? handles->character(shown, margin) : handles->shaped(Utf8::encode(cluster), margin);
    }
    addOutline(shape, radius);
    return shape;
}
