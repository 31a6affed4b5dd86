/*
 * Asks fontconfig once for the system's fonts, sorted by how well they suit Chinese text, and
 * keeps those that name both a file and a character set. The first call of having() builds this
 * catalogue, and later calls filter the same list, so results keep the sort's order. If fontconfig
 * can't be set up, the list stays empty and having() finds nothing.
 */
#include "platform/sdl/SystemFaces.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>

#include "platform/io/Log.h"

namespace {

/// What the sort is for: the label font is a Chinese sans-serif face.
constexpr const char* kPreferred = "sans-serif:lang=zh-cn";

struct Candidate {
    SystemFaces::Location location;
    /// Owned by the sorted set.
    FcCharSet* characters = nullptr;
};

}  // namespace

struct SystemFaces::Catalogue {
    Catalogue() {
        if (!config) {
            Log::warning(
                "fontconfig could not be set up; characters that the label font lacks show as boxes");
            return;
        }
        // The configuration's rules and then the defaults must complete the pattern before the
        // sort can compare fonts with it.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kPreferred));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultMatch;
        // FcFalse keeps fonts that add no new characters to those before them. having() needs one
        // font with all the characters, so such a font may still be the answer.
        sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            add(sorted->fonts[i]);
        }
    }

    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    ~Catalogue() {
        if (sorted) FcFontSetDestroy(sorted);
        if (config) FcConfigDestroy(config);
    }

    void add(FcPattern* font) {
        FcChar8 *file = nullptr, *family = nullptr;
        Candidate candidate;
        FcBool colour = FcFalse;
        // The strings belong to the pattern, so they are copied into the location below. A font
        // without a face index keeps 0.
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &candidate.characters) != FcResultMatch)
            return;
        FcPatternGetInteger(font, FC_INDEX, 0, &candidate.location.index);
        FcPatternGetBool(font, FC_COLOR, 0, &colour);
        candidate.location.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
            candidate.location.family = reinterpret_cast<const char*>(family);
        candidate.location.colour = colour == FcTrue;
        candidates.push_back(std::move(candidate));
    }

    // Initialised before the constructor's body runs, which tests it for null.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcFontSet* sorted = nullptr;
    std::vector<Candidate> candidates;
};

SystemFaces::SystemFaces() = default;

SystemFaces::~SystemFaces() = default;

std::vector<SystemFaces::Location> SystemFaces::having(std::u32string_view characters) {
    if (!catalogue) catalogue = std::make_unique<Catalogue>();
    std::vector<Location> found;
    for (const Candidate& candidate : catalogue->candidates) {
        const auto has = [&](char32_t character) {
            return FcCharSetHasChar(candidate.characters, character);
        };
        // An empty `characters` is met by every candidate, so it returns the whole list.
        if (std::ranges::all_of(characters, has)) found.push_back(candidate.location);
    }
    return found;
}
