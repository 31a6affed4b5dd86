#pragma once

#include <string_view>
#include <vector>

#include "platform/display/DrawList.h"

class Fonts;

enum class Align { Left, Center, Right };

struct StyledCharacter {
    char32_t character;
    int size;
    Colour colour;
};
using StyledText = std::vector<StyledCharacter>;

struct Paragraph {
    Size box;
    Align align = Align::Left;
    int leading = 0;
    int letterSpacing = 0;
    bool wordWrap = true;
};

/// The space above the first line, and a line's height and baseline as multiples of the font size.
inline constexpr double kTextGutter = 2, kLineHeight = 1.2, kBaseline = 0.97;

/// Breaks lines where Chinese typesetting allows. Lines that do not fit the box are left out, but for the
/// first.
TextBlock layOutText(const StyledText& text, const Paragraph& paragraph, Fonts& fonts);
/// How far one line of `text` at `size` reaches, without letter spacing.
double lineWidth(std::u32string_view text, int size, Fonts& fonts);
