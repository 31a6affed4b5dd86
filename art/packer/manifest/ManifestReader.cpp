/*
 * Builds a Package from the manifests in its folder. Each manifest's entries are repeated by the
 * Expander, then dispatched by kind to a method that declares symbols and stores clips, sounds,
 * fonts or drawings. Drawings are stored as functions that make their document when called, so
 * they must own what they need from the reading stage. References between symbols are checked once
 * all manifests are read, because an entry may name a symbol from a later file.
 */
#include "packer/manifest/ManifestReader.h"

#include <algorithm>

#include "packer/Error.h"
#include "packer/clip/Timeline.h"
#include "packer/manifest/Expander.h"
#include "packer/picture/Document.h"

namespace packer {
namespace {

// These are edges, not sizes: neighbouring values bound a tile, which gives three columns and two
// rows. The last values are also the size of the whole picture.
constexpr int kTileColumns[] = {0, 420, 850, 1280};
constexpr int kTileRows[] = {0, 374, 768};
// The tints used for button states that have no settings of their own.
constexpr std::pair<const char*, Tint> kPressedStates[] = {{"over", Tint::kBrighter},
                                                           {"down", Tint::kDarker}};

// Reads one manifest into a package that it shares with the readers of other manifests. It keeps
// references to the sources, the definitions and the package, so these must outlive it.
class ManifestReader {
public:
    ManifestReader(const Sources& sources, const Path& file, const std::string& definitions, Package& package)
        : sources_(sources), expander_(sources, file), definitions_(definitions), package_(package) {}

    void readEntries(const Json& entries, const Scope& scope) {
        // A manifest or group may hold a single entry without a list around it.
        if (!entries.is_array()) return readEntries(Json::array({entries}), scope);
        for (const Json& entry : entries) {
            expander_.repeat(entry, scope,
                             [this](const Json& each, const Scope& inner) { readEntry(each, inner); });
        }
    }

private:
    // One repeat of an entry. `settings` is still unexpanded and lacks the key that gave the kind;
    // `scope` links to the visitor's scope, so an Entry is valid just during that visit.
    struct Entry {
        std::string symbol;
        Json settings;
        Scope scope;
    };

    void readEntry(const Json& object, const Scope& scope) {
        static constexpr std::pair<const char*, void (ManifestReader::*)(const Entry&)> kKinds[] = {
            {"picture", &ManifestReader::addPicture}, {"tiles", &ManifestReader::addTiles},
            {"button", &ManifestReader::addButton},   {"clip", &ManifestReader::addClip},
            {"sound", &ManifestReader::addSound},     {"font", &ManifestReader::addFont},
        };
        // A group makes no symbol itself. It passes its scope on, so its rows, loops and values
        // reach the entries inside.
        if (object.contains("entries")) {
            allowKeys(object, {"entries"});
            return readEntries(object["entries"], scope);
        }
        const auto kind =
            std::ranges::find_if(kKinds, [&](const auto& each) { return object.contains(each.first); });
        if (kind == std::end(kKinds)) throw Error("this entry makes nothing: " + object.dump());
        // The symbol is expanded before "symbol" is set, so the name cannot use itself, while the
        // entry's other settings can.
        Entry entry{toText(expander_.expand(object[kind->first], scope)), object, Scope(&scope)};
        entry.settings.erase(kind->first);
        entry.scope.set("symbol", entry.symbol);
        within(entry.symbol, [&] { (this->*kind->second)(entry); });
    }

    // Names are unique across the whole package, whatever the kind. try_emplace leaves the first
    // declaration in place, so the message can name its manifest.
    void declare(const std::string& symbol, Json index) {
        const auto [known, isNew] = package_.symbols.try_emplace(
            symbol, Package::Symbol{sources_.nameOf(expander_.file()), std::move(index)});
        if (!isNew) throw Error("duplicate symbol, first declared in " + known->second.manifest);
    }

    Json setting(const Entry& entry, const char* key) const {
        return expander_.expand(entry.settings.value(key, Json()), entry.scope);
    }

    Path sourceFile(const Entry& entry, const char* key, const char* ending) const {
        if (!entry.settings.contains(key)) throw Error(std::string("\"") + key + "\" is missing");
        return sources_.locate(toText(setting(entry, key)), expander_.file(), ending);
    }

    /// Expands the entry's template when called: previews never pay for the pictures they do not show.
    std::function<std::string(const Scope&)> contentOf(const Entry& entry) const {
        // The text and file are copied into the function because the entry and this reader are
        // gone when it runs. The sources are held by reference and must outlive the package's
        // drawings.
        if (entry.settings.contains("draw")) {
            return [&sources = sources_, text = toText(entry.settings["draw"]), file = expander_.file()](
                       const Scope& scope) { return Template(text, file).expand(sources, scope); };
        }
        // The file is located now, not when drawing, so a wrong name fails while its manifest is
        // being read.
        return [&sources = sources_, file = sourceFile(entry, "svg", ".svg")](const Scope& scope) {
            return sources.expand(file, scope);
        };
    }

    void addDrawing(const Entry& entry, std::vector<Cut> cuts) {
        allowKeys(entry.settings, {"svg", "draw", "size", "origin", "viewBox"});
        const Canvas canvas =
            readCanvas(setting(entry, "size"), setting(entry, "origin"), setting(entry, "viewBox"));
        // The document function outlives the parent scopes on the stack, so it takes a flattened
        // scope instead of one linked to them.
        Scope scope = entry.scope.flattened();
        // Templates get width and height just when the canvas has a width.
        if (canvas.width > 0) {
            scope.set("width", canvas.width);
            scope.set("height", canvas.height);
        }
        for (const Cut& cut : cuts) {
            declare(cut.symbol, {{"kind", "picture"}});
        }
        // Captures the definitions by copy, since the string belongs to readPackage and ends with
        // it.
        auto document = [content = contentOf(entry), scope = std::move(scope), canvas,
                         definitions = definitions_] {
            return makeDocument(content(scope), canvas, definitions);
        };
        package_.drawings.push_back({std::move(document), canvas.width, canvas.height, std::move(cuts)});
    }

    void addPicture(const Entry& entry) { addDrawing(entry, {{entry.symbol}}); }

    // Numbers the tiles row by row: for "bg", "bg_01" is 420 by 374 at (0, 0) and "bg_05" is 430
    // by 394 at (420, 374). All are cuts of one drawing. The plain symbol is declared just when
    // "whole" is true, as one more cut without a box.
    void addTiles(const Entry& entry) {
        std::vector<Cut> cuts;
        for (size_t row = 1; row < std::size(kTileRows); ++row) {
            for (size_t column = 1; column < std::size(kTileColumns); ++column) {
                const int x = kTileColumns[column - 1];
                const int y = kTileRows[row - 1];
                cuts.push_back({entry.symbol + "_0" + std::to_string(cuts.size() + 1),
                                Box{x, y, kTileColumns[column] - x, kTileRows[row] - y}});
            }
        }
        if (isTrue(setting(entry, "whole"))) cuts.push_back({entry.symbol});
        Entry picture = entry;
        // addDrawing refuses keys it does not know, so "whole" has to go once it has been read.
        picture.settings.erase("whole");
        picture.settings["size"] = {*std::rbegin(kTileColumns), *std::rbegin(kTileRows)};
        addDrawing(picture, std::move(cuts));
    }

    // Works in two ways. With "up", the states name pictures declared elsewhere, and a missing
    // state falls back to "up". Without it, the button draws its own pictures, named after the
    // symbol: "ok" gives "ok.up", "ok.over" and "ok.down".
    void addButton(const Entry& entry) {
        Json index = {{"kind", "button"}};
        const bool namesPictures = entry.settings.contains("up");
        for (const char* state : {"up", "over", "down"}) {
            index[state] = namesPictures
                               ? toText(setting(entry, entry.settings.contains(state) ? state : "up"))
                               : entry.symbol + "." + state;
        }
        declare(entry.symbol, index);
        // Nothing is drawn here, and checkReferences later makes sure that the named pictures
        // exist.
        if (namesPictures) return allowKeys(entry.settings, {"up", "over", "down"});

        std::vector<Cut> cuts{{index["up"]}};
        // A state with settings of its own gets a separate drawing. Any other becomes a tinted cut
        // of the "up" drawing, which is why that one is added last, when its cuts are complete.
        for (const auto& [state, tint] : kPressedStates) {
            if (entry.settings.contains(state)) {
                addDrawing(buttonState(entry, state), {{index[state]}});
            } else {
                cuts.push_back({.symbol = index[state], .tint = tint});
            }
        }
        addDrawing(buttonState(entry, "up"), std::move(cuts));
    }

    // Works on a copy of the entry. The state's settings become values in the template's scope,
    // and both state keys are then erased, as addDrawing would refuse them.
    Entry buttonState(Entry entry, const char* state) const {
        entry.scope.set("state", state);
        expander_.assign(entry.settings.value(state, Json::object()), entry.scope);
        entry.settings.erase("over");
        entry.settings.erase("down");
        return entry;
    }

    /// The entry's own settings, laid over those of the template that it names under `key`.
    Json body(const Entry& entry, const char* key, const char* ending) const {
        Json own = expander_.expand(entry.settings, entry.scope);
        // erase returns the number of members removed, so zero means that the entry names no
        // template and its own settings are the result.
        if (own.erase(key) == 0) return own;
        const Path file = sourceFile(entry, key, ending);
        const std::string text = sources_.expand(file, entry.scope);
        // The template has already been expanded as text. Once parsed, it is expanded again as
        // JSON, so its lists may repeat objects, and names in it are looked up from the template's
        // own file.
        Json shared = within(sources_.nameOf(file),
                             [&] { return Expander(sources_, file).expand(parseJson(text), entry.scope); });
        // Merges top-level members: an entry's own "layers" replace the template's list as a
        // whole.
        shared.update(own);
        return shared;
    }

    void addClip(const Entry& entry) {
        declare(entry.symbol, {{"kind", "clip"}});
        // Storing the normalised form lets referencesOf and FilmStrip read frames and layers
        // without checks.
        package_.clips[entry.symbol] = normalisedClip(body(entry, "timeline", ".clip"));
    }

    void addSound(const Entry& entry) {
        declare(entry.symbol, {{"kind", "sound"}});
        package_.sounds[entry.symbol] = body(entry, "score", ".score");
    }

    void addFont(const Entry& entry) {
        allowKeys(entry.settings, {"file", "as"});
        declare(entry.symbol, {{"kind", "font"}});
        package_.fonts.push_back({toText(entry.settings.at("as")), sourceFile(entry, "file", "")});
    }

    const Sources& sources_;
    Expander expander_;
    const std::string& definitions_;
    Package& package_;
};

// A name such as "cards.table.json" marks a data table, not a manifest, and is skipped. Directory
// order is unspecified, so sorting keeps the order of drawings and of errors the same from run to
// run. A missing folder gives no manifests.
std::vector<Path> manifestsBelow(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const Path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() == ".json" && file.stem().extension() != ".table") files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

// Follows references depth first. `enclosing` is passed by value and holds just the path down to
// this symbol, so using one clip twice side by side is fine, while a clip that leads back to
// itself is an error. Without that test, this recursion would not end.
void checkReferences(const Package& package, const std::string& symbol, std::vector<std::string> enclosing) {
    if (std::ranges::count(enclosing, symbol) > 0) throw Error("the clip " + symbol + " contains itself");
    enclosing.push_back(symbol);
    const Json& index = package.symbols.at(symbol).index;
    std::vector<Reference> references;
    if (index["kind"] == "clip") references = referencesOf(package.clips.at(symbol));
    for (const char* state : {"up", "over", "down"}) {
        if (index.contains(state)) references.push_back({"picture", index[state]});
    }
    for (const auto& [kind, target] : references) {
        const auto found = package.symbols.find(target);
        // The kind must match as well: a layer that names a button or sound as its picture is
        // refused.
        if (found == package.symbols.end() || found->second.index["kind"] != kind) {
            throw Error(package.name + " has no " + kind + " \"" + target + "\"");
        }
        if (kind == "clip") checkReferences(package, target, enclosing);
    }
}

}  // namespace

// The order matters: the palette fills the scope that the shared definitions and each manifest are
// expanded with, and references are checked last. Errors carry the place they came from, added by
// within.
Package readPackage(const Sources& sources, const std::string& name) {
    const Path paletteFile = sources.root() / "parts/palette.json";
    Scope palette;
    within(sources.nameOf(paletteFile),
           [&] { Expander(sources, paletteFile).assign(parseJson(readFile(paletteFile)), palette); });
    const std::string definitions = sources.expand(sources.root() / "parts/defs.svg", palette);

    Package package{name};
    for (const Path& file : manifestsBelow(sources.root() / name)) {
        within(sources.nameOf(file), [&] {
            ManifestReader(sources, file, definitions, package)
                .readEntries(parseJson(readFile(file)), palette);
        });
    }
    for (const auto& symbol : package.symbols) {
        within(package.placeOf(symbol.first), [&] { checkReferences(package, symbol.first, {}); });
    }
    return package;
}

}  // namespace packer
