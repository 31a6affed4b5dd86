#pragma once

#include <functional>

#include "packer/template/Sources.h"

namespace packer {

/// Fills in the JSON of one source file: its templated texts, and the keys that repeat an object.
class Expander {
public:
    using Visitor = std::function<void(const Json& object, const Scope& scope)>;

    Expander(const Sources& sources, Path file) : sources_(sources), file_(std::move(file)) {}

    const Path& file() const { return file_; }

    /// Applies "rows", "for", "values" and "if", and visits what is left of `object` once for each repeat.
    void repeat(const Json& object, const Scope& scope, const Visitor& visit) const;
    /// `value` with its texts expanded and the objects in its lists repeated.
    Json expand(const Json& value, const Scope& scope) const;
    /// Sets `values` in order, so that each may use those before it. Nulls are left unset.
    void assign(const Json& values, Scope& scope) const;

private:
    Json expandText(const std::string& text, const Scope& scope) const;
    Json expandRow(Json row, const Scope& scope) const;
    Json items(const Json& source, const Scope& scope) const;
    void combine(const Json& loops, size_t depth, const Scope& scope,
                 const std::function<void(const Scope&)>& visit) const;

    const Sources& sources_;
    Path file_;
};

}  // namespace packer
