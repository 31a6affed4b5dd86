#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/Files.h"
#include "packer/template/Scope.h"

namespace packer {

class Sources;

/// A compiled template. The language is described in art/README.md.
class Template {
public:
    /// The state of one expansion, shared with the files it includes.
    struct Run {
        const Sources& sources;
        std::string output;
        int inclusions = 0;
        int depth = 0;
    };
    using Step = std::function<void(Run&, Scope&)>;

    /// Includes are looked up from `file`, and take its ending (".svg" for text inside a manifest).
    Template(std::string_view text, const Path& file);

    std::string expand(const Sources& sources, const Scope& values) const;
    void run(Run& run, Scope& scope) const { body_(run, scope); }

private:
    Step body_;
};

}  // namespace packer
