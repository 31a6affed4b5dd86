/*
 * Reads and writes whole files as raw bytes, and turns a failed open or write into an Error that
 * names the file.
 */
#include "packer/Files.h"

#include <fstream>

#include <unistd.h>

#include "packer/Error.h"

namespace packer {

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    std::string content(std::filesystem::file_size(file), '\0');
    in.read(content.data(), std::ssize(content));
    return content;
}

void writeFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The thread's id keeps concurrent writers off each other's draft, and a draft beside its
    // target can be renamed within one filesystem.
    const Path draft = file.string() + "." + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(content.data(), std::ssize(content));
    out.close();
    if (!out) throw Error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

}  // namespace packer
