/*
 * Writes chosen symbols as loose files for viewing. Clips are matched first, because the pictures
 * they show must be rendered as well, even if no pattern names them. Those pictures are decoded
 * into memory, and the film strips are drawn from them once rendering is done.
 */
#include "packer/output/Preview.h"

#include <algorithm>
#include <set>

#include <fnmatch.h>

#include "packer/clip/FilmStrip.h"
#include "packer/clip/Timeline.h"
#include "packer/output/Renderer.h"

namespace packer {
namespace {

// Follows clips inside clips down to the symbols they show. The set keeps a symbol once, however
// many clips share it.
void collectPictures(const Package& package, const std::string& clip, std::set<std::string>& pictures) {
    for (const auto& [kind, symbol] : referencesOf(package.clips.at(clip))) {
        if (kind == "clip") {
            collectPictures(package, symbol, pictures);
        } else {
            pictures.insert(symbol);
        }
    }
}

}  // namespace

int writePreviews(const Package& package, const PreviewOptions& options, const Path& cache,
                  const Path& folder) {
    const auto matches = [&](const std::string& symbol) {
        return std::ranges::any_of(options.patterns, [&](const std::string& pattern) {
            return fnmatch(pattern.c_str(), symbol.c_str(), 0) == 0;
        });
    };
    std::vector<std::string> clips;
    std::set<std::string> shownInClips;
    for (const auto& [symbol, clip] : package.clips) {
        if (!matches(symbol)) continue;
        clips.push_back(symbol);
        collectPictures(package, symbol, shownInClips);
    }

    int written = 0;
    std::map<std::string, Image> pictures;
    const auto wanted = [&](const std::string& symbol) {
        return matches(symbol) || shownInClips.contains(symbol);
    };
    for (const auto& [symbol, file] : render(package, cache, wanted)) {
        if (shownInClips.contains(symbol)) pictures.emplace(symbol, Image::fromPng(file));
        // A picture that is here only for a film strip is not written or counted. If the patterns
        // match clip "walk" but not its picture "leg", the result is just walk.png.
        if (!matches(symbol)) continue;
        writeFile(folder / (symbol + file.extension().string()), readFile(file));
        ++written;
    }
    const FilmStrip strip(package, pictures);
    for (const std::string& symbol : clips) {
        writeFile(folder / (symbol + ".png"), strip.draw(symbol, options.step, options.zoom).png());
        ++written;
    }
    return written;
}

}  // namespace packer
