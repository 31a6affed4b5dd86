#pragma once

#include <memory>
#include <string>

#include "platform/display/FrameDiff.h"

class SdlFonts;

/// Draws frames into memory with a renderer that a window uses: for screenshots, benchmarks and tests.
class Canvas {
public:
    enum class Drawing {
        software,
        /// SDL's first accelerated renderer, in a hidden window of SDL's driver that needs no display.
        accelerated,
    };

    /// Throws std::runtime_error when `drawing` cannot be had.
    Canvas(SdlFonts& fonts, int width, int height, Drawing drawing = Drawing::software);
    ~Canvas();

    /// The part of the layout and its overhang that shows at this size.
    Rect view() const;
    /// Draws all of `frame`.
    void draw(const DrawList& frame);
    /// Redraws `frame` within `changed`, in the layout's coordinates, over the last one.
    void draw(const DrawList& frame, const FrameChanges& changed);
    /// As a window that the player resizes: accelerated only, and at most to the size it was made with.
    void resize(int width, int height);
    /// As when the GPU has lost them.
    void dropTextures();
    Colour pixel(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    struct Target;
    std::unique_ptr<Target> target;
};
