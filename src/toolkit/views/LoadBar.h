#pragma once

#include <cstdint>

#include "toolkit/MC.h"
#include "toolkit/text/TextSc.h"

/// The bar that the launcher and the start-up chain fill while packages load.
class LoadBar : public MC {
public:
    /// A package's part of the whole bar, in percent.
    struct Share {
        int start, span;
    };

    explicit LoadBar(Colour captionColour);

    /// `rate` is the percentage of the package whose part of the bar is `share`.
    void show(const std::string& caption, Share share, double rate);

    /// "1.25"
    static std::string megabytes(std::int64_t bytes);

private:
    Ref<DisplayObject> loadbarRate;
    Ref<TextSc> loadbarText;
};
