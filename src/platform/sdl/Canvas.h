#pragma once

#include <memory>
#include <string>

#include "platform/display/FrameDiff.h"

class SdlFonts;

/// Draws frames into memory with the renderer that the window uses: for screenshots and benchmarks.
class Canvas {
public:
    Canvas(SdlFonts& fonts, int width, int height);
    ~Canvas();

    /// The part of the layout and its overhang that shows at this size.
    Rect view() const;
    /// Draws all of `frame`.
    void draw(const DrawList& frame);
    /// Redraws `frame` within `changed`, in the layout's coordinates, over the last one.
    void draw(const DrawList& frame, const FrameChanges& changed);
    Colour pixel(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    struct Target;
    std::unique_ptr<Target> target;
};
