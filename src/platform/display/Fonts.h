#pragma once

#include <string_view>

/// What text layout needs to know of the label font.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// How far `cluster`, what a reader sees as one character, moves the pen, as a fraction of the font size.
    virtual double advance(std::u32string_view cluster) = 0;
};
