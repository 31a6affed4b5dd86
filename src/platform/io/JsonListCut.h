#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A JSON text whose lists keep only their first items, so that the parser never walks the rest.
struct JsonListCut {
    std::string text;
    /// How many entries the longest of the cut lists held; of a damaged text, those before the damage.
    std::size_t longestCut = 0;

    /// Nothing when no list holds more than `mostItems`, or when the text holds a number that a parser may
    /// take although this cannot tell: a parser must then read the text as it stands. What is cut is whole,
    /// well-formed items no deeper than `mostDepth` containers, so a parser reads the rest exactly as it
    /// would have, and meets any damage as it would have, without first walking the lists cut before it.
    static std::optional<JsonListCut> of(std::string_view json, std::size_t mostItems, std::size_t mostDepth);
};
