/*
 * Parses the command line and, for each chosen package, reads its sources and writes either an
 * archive or previews. Giving at least one preview pattern selects previews. The exit status
 * reports failure if any package failed, though the others are still written.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "packer/manifest/ManifestReader.h"
#include "packer/output/Archive.h"
#include "packer/output/Preview.h"

namespace {

using namespace packer;

const std::vector<std::string> kPackages = {"Main",      "CardChar",  "CardEquip",    "CardSkill", "CardItem",
                                            "CardFight", "CardSound", "CardResource", "CardOther"};

// The initial values serve as defaults, since CLI11 writes to a field just when its option is
// given. ART_DIR and CACHE_DIR are macros set by the build.
struct Options {
    Path art = ART_DIR;
    Path cache = CACHE_DIR;
    Path out;
    std::vector<std::string> packages = kPackages;
    PreviewOptions preview;
};

// The app keeps references to the fields of `options`, so that object must stay alive and in place
// until parsing is done.
void declareFlags(CLI::App& app, Options& options) {
    app.add_option("--out", options.out, "Folder for the packages or previews")->required();
    app.add_option("--art", options.art, "Folder of the sources")->check(CLI::ExistingDirectory);
    // The environment variable applies when the flag is absent, and the flag wins when both are
    // given.
    app.add_option("--cache", options.cache, "Folder of rendered files")->envname("TANGYING_ART_CACHE");
    app.add_option("--package", options.packages, "Only these packages")->check(CLI::IsMember(kPackages));
    app.add_option("--preview", options.preview.patterns,
                   "Write the symbols that match these patterns, not packages");
    // Zero has to be refused here, as FilmStrip::draw divides by its step.
    app.add_option("--step", options.preview.step, "Frames between the cells of a film strip")
        ->check(CLI::PositiveNumber);
    app.add_option("--zoom", options.preview.zoom, "Scale of a film strip")->check(CLI::PositiveNumber);
}

/// Carries on after a package fails, so that one run reports on all of them.
bool pack(const Options& options) {
    // canonical needs an existing folder, which holds for the sources. The output folder may not
    // exist yet, so it is just made absolute.
    const Sources sources(std::filesystem::canonical(options.art));
    const Path out = std::filesystem::absolute(options.out);
    const bool previewing = !options.preview.patterns.empty();
    bool succeeded = true;
    int previews = 0;
    for (const std::string& name : options.packages) {
        try {
            const Package package = readPackage(sources, name);
            if (previewing) {
                previews += writePreviews(package, options.preview, options.cache, out);
            } else {
                const auto all = [](const std::string&) { return true; };
                writeArchive(package, render(package, options.cache, all), out / (name + ".pack"));
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            succeeded = false;
        }
    }
    if (previewing) std::cout << previews << " previews in " << out.string() << '\n';
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the art sources into the game's packages");
    Options options;
    declareFlags(app, options);
    CLI11_PARSE(app, argc, argv);
    return pack(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
