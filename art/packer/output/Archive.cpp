/*
 * Packs a rendered package into one zip: an index of the symbols, a JSON text for each clip, and
 * the rendered and font files. The entries are first gathered by name, then summed up in a
 * fingerprint that is stored as the zip's own comment. If the file on disk already carries that
 * comment, nothing is written. libzip gets pointers to the gathered texts, so these must stay
 * alive until zip_close.
 */
#include "packer/output/Archive.h"

#include <fstream>

#include <zip.h>

#include "packer/Error.h"
#include "packer/output/Digest.h"

namespace packer {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A PNG opens with an 8-byte signature, then the 4-byte length and 4-byte type of its header
// chunk, so the width starts at byte 16.
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeightAt = 20;
constexpr size_t kPngColourTypeAt = 25;
constexpr char kPngHasAlpha = 4;

/// What goes into the zip, by entry name.
struct Contents {
    std::map<std::string, std::string> texts;
    std::map<std::string, Path> files;
};

Json describePng(const Path& file) {
    char header[kPngColourTypeAt + 1] = {};
    if (!std::ifstream(file, std::ios::binary).read(header, sizeof header))
        throw Error("cannot read " + file.string());
    const auto bigEndian = [&](size_t at) {
        unsigned number = 0;
        for (const unsigned char byte : std::string_view(header + at, 4)) {
            // The highest byte comes first: 0, 0, 1, 44 gives 256 + 44 = 300.
            number = number << 8 | byte;
        }
        return number;
    };
    return {{"width", bigEndian(kPngWidthAt)},
            {"height", bigEndian(kPngHeightAt)},
            {"opaque", (header[kPngColourTypeAt] & kPngHasAlpha) == 0}};
}

Contents contentsOf(const Package& package, const Rendered& rendered) {
    Contents contents;
    std::string lines;
    for (const auto& [symbol, declared] : package.symbols) {
        Json line = declared.index;
        // Every picture must have been rendered, as at() throws for a missing one.
        if (line["kind"] == "picture") line.update(describePng(rendered.at(symbol)));
        lines += (lines.empty() ? "" : ",\n") + Json(symbol).dump() + ":" + line.dump();
    }
    contents.texts["index.json"] = "{" + lines + "}\n";
    for (const auto& [symbol, clip] : package.clips) {
        contents.texts[symbol + ".json"] = clip.dump();
    }
    for (const auto& [symbol, file] : rendered) {
        contents.files[symbol + file.extension().string()] = file;
    }
    for (const auto& [entry, file] : package.fonts) {
        contents.files[entry] = file;
    }
    return contents;
}

// Rendered files count by their cached name, itself a digest, so their bytes are not read again.
// The maps are sorted, which keeps the order of the parts stable between runs.
std::string fingerprint(const Contents& contents) {
    std::string all;
    for (const auto& [name, text] : contents.texts) {
        all += name + text;
    }
    for (const auto& [name, file] : contents.files) {
        all += name + file.filename().string() + std::to_string(std::filesystem::file_size(file));
    }
    return digestOf(all);
}

std::string commentOf(const Path& file) {
    const Zip zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    return zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : "";
}

void add(zip_t* zip, const std::string& name, zip_source_t* source, int method) {
    // libzip takes over the source only if this succeeds; otherwise it must be freed here. A null
    // source is given -1 to take the same path.
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        throw Error(name + ": " + zip_strerror(zip));
    }
    zip_set_file_compression(zip, index, method, 0);
}

}  // namespace

void writeArchive(const Package& package, const Rendered& rendered, const Path& file) {
    const Contents contents = contentsOf(package, rendered);
    const std::string comment = fingerprint(contents);
    if (commentOf(file) == comment) return;

    std::filesystem::create_directories(file.parent_path());
    // The old file stays in place until zip_close replaces it, so a throw before that leaves it as
    // it was.
    Zip zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip) throw Error("cannot write " + file.string());
    for (const auto& [name, text] : contents.texts) {
        add(zip.get(), name, zip_source_buffer(zip.get(), text.data(), text.size(), 0), ZIP_CM_DEFLATE);
    }
    for (const auto& [name, source] : contents.files) {
        add(zip.get(), name, zip_source_file(zip.get(), source.c_str(), 0, -1), ZIP_CM_STORE);
    }
    zip_set_archive_comment(zip.get(), comment.data(), comment.size());
    // A failed zip_close does not free the handle, so `zip` still owns it and discards it.
    if (zip_close(zip.get()) != 0) throw Error(file.string() + ": " + zip_strerror(zip.get()));
    // Closing has freed it.
    std::ignore = zip.release();
}

}  // namespace packer
