#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A JSON text whose lists keep only their first items, so that the parser never walks the rest.
struct JsonListCut {
    std::string text;
    /// How many entries the longest of the cut lists held.
    std::size_t longestCut = 0;

    /// Nothing when no list holds more than `mostItems`, or when the text is damaged anywhere a cut could
    /// hide it: a parser must then read the text as it stands. What is cut is whole, well-formed items no
    /// deeper than `mostDepth` containers, so a parser reads the rest exactly as it would have.
    static std::optional<JsonListCut> of(std::string_view json, std::size_t mostItems, std::size_t mostDepth);
};
