#pragma once

#include <map>
#include <mutex>
#include <string>

#include "packer/Files.h"
#include "packer/template/Template.h"

namespace packer {

/// The art folder: finds files and compiles each template once. Safe to share between threads.
class Sources {
public:
    explicit Sources(Path root) : root_(std::move(root)) {}

    const Path& root() const { return root_; }
    /// How errors name a file.
    std::string nameOf(const Path& file) const { return file.lexically_relative(root_); }

    /// Looks beside `from`, in the root and in parts/, with and without `ending`; throws if it is nowhere.
    const Path& locate(const std::string& name, const Path& from, const std::string& ending) const;
    const Template& compiled(const Path& file) const;
    std::string expand(const Path& file, const Scope& values) const;

private:
    Path search(const std::string& name, const Path& from, const std::string& ending) const;

    Path root_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Path> located_;
    mutable std::map<std::string, Template> templates_;
};

}  // namespace packer
