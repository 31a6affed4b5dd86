#pragma once

#include <string_view>
#include <vector>

/// For each character, whether it begins what a reader sees as one character, by Unicode's rules for
/// grapheme clusters: a base with its combining marks, an emoji sequence, a flag or a Hangul syllable. Text
/// is never split inside one, unless it runs to an absurd length.
std::vector<bool> findClusterStarts(std::u32string_view text);

/// Whether `character` draws nothing wherever it stands, by Unicode's default-ignorable property: the soft
/// hyphen, the joiners, the variation selectors, the bidi controls, the tags and other format characters.
bool isDefaultIgnorable(char32_t character);
