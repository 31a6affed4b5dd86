#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Transform.h"
#include "platform/io/Assets.h"

/// Laid-out text. It never changes, so the renderer can keep its pixels for as long as it lives.
struct TextBlock {
    struct Glyph {
        /// What a reader sees as one character: a base with its marks, or an emoji sequence.
        std::u32string cluster;
        /// On the baseline.
        Point pen;
        int size;
        Colour colour;
    };

    std::vector<Glyph> glyphs;
    /// Covers all glyphs, with room for their dark outline.
    Rect bounds;
    /// Some of the text did not fit its box: it was left out, or a cluster wider than the box runs past it.
    bool cutOff = false;
};

/// A picture, a text or, with neither, a filled rectangle.
struct DrawCommand {
    PictureData picture;
    std::shared_ptr<const TextBlock> text;
    Colour fill = 0;
    /// What is drawn, in its own coordinates; `transform` takes it to the layout's.
    Rect area;
    Transform transform;
    /// In the layout's coordinates.
    Rect clip;
    double alpha = 1;

    Rect visibleArea() const { return transform.apply(area).intersected(clip); }
    bool operator==(const DrawCommand&) const = default;
};

/// One frame, bottom first.
using DrawList = std::vector<DrawCommand>;
