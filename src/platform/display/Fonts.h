#pragma once

/// What text layout needs to know of the label font.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// How far `character` moves the pen, as a fraction of the font size.
    virtual double advance(char32_t character) = 0;
};
