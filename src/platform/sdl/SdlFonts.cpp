#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <SDL_ttf.h>

#include "platform/display/Clusters.h"
#include "platform/io/Log.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/RecencyCache.h"
#include "platform/sdl/SystemFaces.h"

namespace {

constexpr int kMaxPixelSize = 512;
/// Shapes are kept for what this many screens show, so that text that changes back and forth, or scrolls,
/// is drawn from them.
constexpr double kScreensKept = 2;
/// An emoji's shape takes 6 bytes a pixel, its coverage, outline and colour, and its box with the outline's
/// margin is about 1.2 times the room that it takes in a line, 1.4 times at 8 pixels.
constexpr double kShapeBytesPerScreenPixel = 9;
/// Distinct clusters whose face and advance are kept, so that no text grows them for ever.
constexpr std::size_t kClustersKnown = 1 << 16;
constexpr std::u32string_view kReplacementMarks[] = {U"\uFFFD", U"□", U"?"};
/// What asks for an emoji's own colours: the selector of emoji presentation, the joiner of emoji sequences,
/// the keycap mark, and the blocks of pictographs, which are shown as emoji unless text is asked for.
constexpr char32_t kEmojiPresentation = 0xFE0F, kTextPresentation = 0xFE0E, kJoiner = 0x200D,
                   kKeycap = 0x20E3;
constexpr char32_t kFirstPictograph = 0x1F000, kLastPictograph = 0x1FAFF;

bool prefersColour(std::u32string_view cluster) {
    const auto asksForColour = [](char32_t c) {
        return c == kEmojiPresentation || c == kJoiner || c == kKeycap ||
               (c >= kFirstPictograph && c <= kLastPictograph);
    };
    return std::ranges::any_of(cluster, asksForColour) && cluster.find(kTextPresentation) == cluster.npos;
}

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

std::unique_ptr<FontFace> labelFace(std::string bytes) {
    auto face = FontFace::fromBytes(std::move(bytes));
    if (!face) throw std::runtime_error("the label font is missing or damaged");
    return face;
}

std::u32string shownCharacters(std::u32string_view cluster) {
    std::u32string shown;
    std::ranges::copy_if(cluster, std::back_inserter(shown),
                         [](char32_t c) { return !isDefaultIgnorable(c); });
    return shown;
}

struct ShapeKey {
    std::u32string cluster;
    int pixelSize;
    bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const {
        return std::hash<std::u32string>()(key.cluster) * 31 + static_cast<std::size_t>(key.pixelSize);
    }
};

struct ShapeBytes {
    std::size_t operator()(const GlyphShape& shape) const {
        return shape.ink.size() + shape.outline.size() + shape.colours.size() * sizeof(shape.colours[0]);
    }
};

}  // namespace

struct SdlFonts::Faces {
    /// The face that draws `cluster`, and what it draws of it.
    std::pair<FontFace*, std::u32string_view> drawing(std::u32string_view cluster) {
        FontFace* face = chosen.get(std::u32string(cluster), [&] { return choose(cluster); });
        if (face) return {face, cluster};
        return {label.get(), replacementMark};
    }

    /// A colour face if the cluster asks for one, then the label face, then the system's faces in their
    /// order.
    FontFace* choose(std::u32string_view cluster) {
        const bool colourFirst = prefersColour(cluster);
        if (!colourFirst && label->provides(cluster)) return label.get();
        const std::vector<SystemFaces::Location> candidates = system.having(shownCharacters(cluster));
        const auto firstOpened = [&](bool colourOnly) -> FontFace* {
            for (const SystemFaces::Location& location : candidates) {
                if (colourOnly && !location.colour) continue;
                if (FontFace* face = opened(location); face && face->provides(cluster)) return face;
            }
            return nullptr;
        };
        if (FontFace* colourFace = colourFirst ? firstOpened(true) : nullptr) return colourFace;
        return label->provides(cluster) ? label.get() : firstOpened(false);
    }

    FontFace* opened(const SystemFaces::Location& location) {
        const auto [entry, isNew] = systemFaces.try_emplace(location);
        if (isNew) {
            entry->second = FontFace::fromFile(location.file, location.index);
            if (!entry->second)
                Log::warning("cannot read the font " + location.family + " in " + location.file +
                             "; it is left out");
        }
        return entry->second.get();
    }

    std::u32string_view markOf() const {
        const auto provided =
            std::ranges::find_if(kReplacementMarks, [&](auto mark) { return label->provides(mark); });
        return provided == std::end(kReplacementMarks) ? kReplacementMarks[std::size(kReplacementMarks) - 1]
                                                       : *provided;
    }

    FontLibrary library;
    std::unique_ptr<FontFace> label;
    std::u32string_view replacementMark = markOf();
    SystemFaces system;
    std::map<SystemFaces::Location, std::unique_ptr<FontFace>> systemFaces;
    RecencyCache<std::u32string, FontFace*> chosen{kClustersKnown};
    RecencyCache<std::u32string, double> advances{kClustersKnown};
    RecencyCache<ShapeKey, GlyphShape, ShapeKeyHash, ShapeBytes> shapes{0};
    /// Of all the outputs that draw with these fonts.
    double outputPixels = 0;
};

SdlFonts::SdlFonts(std::string fontFileBytes) : faces(new Faces{{}, labelFace(std::move(fontFileBytes))}) {}

SdlFonts::~SdlFonts() = default;

double SdlFonts::advance(std::u32string_view cluster) {
    return faces->advances.get(std::u32string(cluster), [&] {
        const auto [face, drawn] = faces->drawing(cluster);
        return face->advance(drawn);
    });
}

const GlyphShape& SdlFonts::shape(std::u32string_view cluster, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    return faces->shapes.get({std::u32string(cluster), pixelSize}, [&] {
        const auto [face, drawn] = faces->drawing(cluster);
        return face->shape(drawn, pixelSize);
    });
}

void SdlFonts::outputResized(Size before, Size after) {
    faces->outputPixels += after.width * after.height - before.width * before.height;
    faces->shapes.setBudget(static_cast<std::size_t>(
        std::max(kScreensKept * kShapeBytesPerScreenPixel * faces->outputPixels, 0.0)));
}

std::size_t SdlFonts::shapeBytes() const {
    return faces->shapes.cost();
}
