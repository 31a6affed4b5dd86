/*
 * Finds template files, compiles them and expands them, keeping both the paths and the compiled
 * templates for later calls. One mutex guards both caches. expand() runs the template after the
 * mutex is released, so a template can call back into the sources.
 */
#include "packer/template/Sources.h"

#include "packer/Error.h"

namespace packer {

const Path& Sources::locate(const std::string& name, const Path& from, const std::string& ending) const {
    const std::string key = from.native() + '\n' + name + '\n' + ending;
    const std::scoped_lock lock(mutex_);
    if (const auto known = located_.find(key); known != located_.end()) return known->second;
    // The right side runs first, so a failed search leaves no empty entry behind.
    return located_[key] = search(name, from, ending);
}

const Template& Sources::compiled(const Path& file) const {
    const std::scoped_lock lock(mutex_);
    if (const auto known = templates_.find(file.native()); known != templates_.end()) return known->second;
    return templates_.try_emplace(file.native(), readFile(file), file).first->second;
}

std::string Sources::expand(const Path& file, const Scope& values) const {
    return within(nameOf(file), [&] { return compiled(file).expand(*this, values); });
}

Path Sources::search(const std::string& name, const Path& from, const std::string& ending) const {
    // A nearer folder wins over an earlier ending: any match beside `from` is taken before the
    // root is tried.
    for (const Path& folder : {from.parent_path(), root_, root_ / "parts"}) {
        for (const std::string& candidate : {name + ".table" + ending, name + ending, name}) {
            const Path file = (folder / candidate).lexically_normal();
            // Skipping `from` lets a file use another of the same name.
            if (file != from && std::filesystem::is_regular_file(file)) return file;
        }
    }
    throw Error("there is no file \"" + name + "\"");
}

}  // namespace packer
