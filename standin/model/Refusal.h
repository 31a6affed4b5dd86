#pragma once

#include <stdexcept>
#include <string>

namespace standin {

// The server says no. The request's changes are undone and the player reads the text as a toast.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool allowed, const std::string& otherwise) {
    if (!allowed) throw Refusal(otherwise);
}

// The entry with this id, or null.
auto* findById(auto& entries, int id) {
    for (auto& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return static_cast<decltype(&*entries.begin())>(nullptr);
}

auto& requireById(auto& entries, int id, const char* otherwise) {
    auto* entry = findById(entries, id);
    if (!entry) throw Refusal(otherwise);
    return *entry;
}

// The entry that a request names by its position, counted from 1.
auto& requireNth(auto& entries, int position, const char* otherwise) {
    if (position < 1 || position > std::ssize(entries)) throw Refusal(otherwise);
    return entries[position - 1];
}

}  // namespace standin
