#pragma once

#include <map>

#include "platform/io/Value.h"

/// The entries of a list by their numeric id. Of two with one id, the first holds.
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(const Value& list, std::string_view idKey) : filled(true) {
        for (const Value& entry : list) {
            if (entry[idKey].isNumeric()) entries.emplace(entry[idKey].toLong(), entry);
        }
    }

    /// Absent for an unknown id.
    Value operator[](const Value& id) const {
        const auto found = id.isNumeric() ? entries.find(id.toLong()) : entries.end();
        return found == entries.end() ? Value() : found->second;
    }
    /// False until a list has been given, even an empty one.
    explicit operator bool() const { return filled; }

private:
    std::map<std::int64_t, Value> entries;
    bool filled = false;
};
