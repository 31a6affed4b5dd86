#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/display/Clusters.h"
#include "platform/io/Log.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/SystemFaces.h"

namespace {

constexpr int kMaxPixelSize = 512;
constexpr std::size_t kShapeBudgetBytes = 4 << 20;
/// Distinct clusters, beyond which what is known of them is forgotten, so that no text grows it for ever.
constexpr std::size_t kMaxClustersKnown = 1 << 16;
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

}  // namespace

struct SdlFonts::Faces {
    /// The face that draws `cluster`, and what it draws of it.
    std::pair<FontFace*, std::u32string_view> drawing(std::u32string_view cluster) {
        if (chosen.size() > kMaxClustersKnown) chosen.clear();
        const auto [entry, isNew] = chosen.try_emplace(std::u32string(cluster));
        if (isNew) entry->second = choose(cluster);
        if (entry->second) return {entry->second, cluster};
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
            if (!entry->second) Log::warning("cannot read the font " + location.file + "; it is left out");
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
    std::unordered_map<std::u32string, FontFace*> chosen;
    std::unordered_map<std::u32string, double> advances;
    std::unordered_map<ShapeKey, GlyphShape, ShapeKeyHash> shapes;
    std::size_t shapeBytes = 0;
};

SdlFonts::SdlFonts(std::string fontFileBytes) : faces(new Faces{{}, labelFace(std::move(fontFileBytes))}) {}

SdlFonts::~SdlFonts() = default;

double SdlFonts::advance(std::u32string_view cluster) {
    if (faces->advances.size() > kMaxClustersKnown) faces->advances.clear();
    const auto [entry, isNew] = faces->advances.try_emplace(std::u32string(cluster));
    if (isNew) {
        const auto [face, drawn] = faces->drawing(cluster);
        entry->second = face->advance(drawn);
    }
    return entry->second;
}

const GlyphShape& SdlFonts::shape(std::u32string_view cluster, int pixelSize) {
    if (faces->shapeBytes > kShapeBudgetBytes) {
        faces->shapes.clear();
        faces->shapeBytes = 0;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto [entry, isNew] = faces->shapes.try_emplace({std::u32string(cluster), pixelSize});
    GlyphShape& shape = entry->second;
    if (isNew) {
        const auto [face, drawn] = faces->drawing(cluster);
        shape = face->shape(drawn, pixelSize);
        faces->shapeBytes +=
            shape.ink.size() + shape.outline.size() + shape.colours.size() * sizeof(shape.colours[0]);
    }
    return shape;
}
