#pragma once

#include <map>
#include <string>

#include "packer/Json.h"

namespace packer {

/// The values that a template sees: its own, then those of the scopes around it.
class Scope {
public:
    /// `outer` must outlive this scope.
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, Json value) { values_[name] = std::move(value); }
    bool owns(const std::string& name) const { return values_.contains(name); }

    const Json* find(const std::string& name) const {
        if (const auto found = values_.find(name); found != values_.end()) return &found->second;
        return outer_ ? outer_->find(name) : nullptr;
    }

    /// A copy that owns every visible value, to keep after the outer scopes are gone.
    Scope flattened() const {
        Scope flat;
        for (const Scope* scope = this; scope; scope = scope->outer_) {
            flat.values_.insert(scope->values_.begin(), scope->values_.end());
        }
        return flat;
    }

private:
    const Scope* outer_;
    std::map<std::string, Json> values_;
};

}  // namespace packer
