#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/sdl/SdlHandles.h"

namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

/// Advances come in whole pixels, so they are measured at a size where that hardly matters.
constexpr int kMeasuringSize = 1024;
constexpr int kMaxPixelSize = 512;
constexpr double kOutlinePerSize = 1.0 / 18;
constexpr std::size_t kShapeBudgetBytes = 4 << 20;
constexpr char32_t kReplacementMarks[] = {U'\uFFFD', U'□'};

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

FontHandle openFont(std::string_view file, int hinting) {
    FontHandle font(file.empty() ? nullptr : TTF_OpenFontRW(streamOver(file), SDL_TRUE, kMeasuringSize));
    if (!font) throw std::runtime_error("the label font is missing or damaged");
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// The ink of a glyph, with `margin` empty pixels on every side.
GlyphShape rasterise(TTF_Font* font, char32_t character, int margin) {
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The palette runs from the background to the foreground, so a pixel's index is its coverage.
    const SurfaceHandle cell(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!cell) return {};

    GlyphShape shape{std::min(minX, 0) - margin, -std::max(TTF_FontAscent(font), maxY) - margin,
                     cell->w + 2 * margin, cell->h + 2 * margin};
    shape.ink.resize(static_cast<std::size_t>(shape.width) * shape.height);
    for (int y = 0; y < cell->h; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(cell->pixels) + y * cell->pitch, cell->w,
                    &shape.ink[(y + margin) * shape.width + margin]);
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

struct SdlFonts::Face {
    char32_t shownAs(char32_t character) const {
        if (TTF_GlyphIsProvided32(measuring.get(), character)) return character;
        for (const char32_t mark : kReplacementMarks) {
            if (TTF_GlyphIsProvided32(measuring.get(), mark)) return mark;
        }
        return U'?';
    }

    GlyphShape makeShape(char32_t character, int pixelSize) {
        if (pixelSize != drawingSize) TTF_SetFontSize(drawing.get(), pixelSize);
        drawingSize = pixelSize;
        const double radius = std::clamp<double>(pixelSize * kOutlinePerSize, 1, kMaxOutline);
        GlyphShape shape = rasterise(drawing.get(), shownAs(character), static_cast<int>(std::ceil(radius)));
        addOutline(shape, radius);
        return shape;
    }

    std::string file;
    FontLibrary library;
    FontHandle measuring = openFont(file, TTF_HINTING_NONE);
    FontHandle drawing = openFont(file, TTF_HINTING_LIGHT);
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, double> advances;
    std::map<std::pair<char32_t, int>, GlyphShape> shapes;
    std::size_t shapeBytes = 0;
};

SdlFonts::SdlFonts(std::string fontFileBytes) : face(new Face{std::move(fontFileBytes)}) {}

SdlFonts::~SdlFonts() = default;

double SdlFonts::advance(char32_t character) {
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face->measuring.get(), face->shownAs(character), nullptr, nullptr, nullptr,
                           nullptr, &pixels);
        entry->second = static_cast<double>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const GlyphShape& SdlFonts::shape(char32_t character, int pixelSize) {
    if (face->shapeBytes > kShapeBudgetBytes) {
        face->shapes.clear();
        face->shapeBytes = 0;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto [entry, isNew] = face->shapes.try_emplace({character, pixelSize});
    GlyphShape& shape = entry->second;
    if (isNew) {
        shape = face->makeShape(character, pixelSize);
        face->shapeBytes += shape.ink.size() + shape.outline.size();
    }
    return shape;
}
