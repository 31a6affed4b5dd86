#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// The fonts installed on the system, listed once, on first use, in the order that suits Chinese text.
class SystemFaces {
public:
    struct Location {
        std::string file;
        int index = 0;
        std::string family;
        /// Whether its glyphs have colours of their own.
        bool colour = false;
        bool operator<(const Location& other) const {
            return std::tie(file, index) < std::tie(other.file, other.index);
        }
    };

    SystemFaces();
    SystemFaces(const SystemFaces&) = delete;
    SystemFaces& operator=(const SystemFaces&) = delete;
    ~SystemFaces();

    /// Those that have every one of `characters`.
    std::vector<Location> having(std::u32string_view characters);

private:
    struct Catalogue;
    std::unique_ptr<Catalogue> catalogue;
};
