#pragma once

#include <span>

#include "platform/display/FrameDiff.h"
#include "platform/sdl/PixelCache.h"
#include "platform/sdl/Viewport.h"

class SdlFonts;

/// Draws frames through SDL. Whatever is upright is prepared once at the size at which it shows, so that a
/// frame is mostly plain copies, which are fast without a GPU too. It keeps its picture between frames and
/// redraws only where the frame has changed.
class Renderer {
public:
    /// Throws std::runtime_error when there is no `output`.
    Renderer(RendererHandle output, SdlFonts& fonts);

    Viewport viewport() const;
    /// Redraws `frame` within `changed`, in the layout's coordinates, and shows that part. After a change of
    /// size or scale, or of the device, it redraws and shows all. False when it had nothing to show.
    bool draw(const DrawList& frame, const FrameChanges& changed);
    /// For when the window has lost what it showed.
    void redrawAll() { isStale = true; }
    /// For when the GPU has lost them.
    void dropTextures();

private:
    /// How a command lands on the output; all rectangles here are in whole pixels.
    struct Placement {
        Transform transform;
        /// `clip` is what may be drawn now; `shown` is all of the command that the frame shows.
        Rect box, clip, shown;
        Uint8 alpha;
    };

    Placement place(const DrawCommand& command) const;
    std::vector<Rect> areasToDraw(const FrameChanges& changed);
    void drawWithin(const Rect& area, const DrawList& frame, std::span<const Placement> placements,
                    std::span<const Rect> ground);
    void drawCommand(const DrawCommand& command, const Placement& placement);
    std::vector<Rect> groundCovers(const DrawList& frame, std::span<const Placement> placements);
    void startDrawing();
    void present(std::span<const Rect> areas);
    Rect partToPrepare(const Rect& box) const;

    void drawFill(Colour colour, const Placement& placement);
    void drawPicture(const DrawCommand& command, const Placement& placement);
    void drawTurned(const DrawCommand& command, const Placement& placement);
    void drawText(const std::shared_ptr<const TextBlock>& text, const Placement& placement);
    void drawWarpedText(const std::shared_ptr<const TextBlock>& text, const Placement& placement);
    void drawWarped(const PixelCache::Entry& source, const Rect& area, const Placement& placement);
    void drawOnGpu(SDL_Texture* texture, const Rect& area, const Placement& placement);
    void copy(SDL_Texture* texture, const Rect& target, const Placement& placement);

    SDL_Texture* prepared(const PictureData& picture, const Placement& placement);
    const PixelCache::Entry& decoded(const PictureData& picture);
    PixelCache::Entry warpable(Image image) const;
    TextureHandle upload(const Image& image, bool opaque = false) const;

    RendererHandle output;
    SdlFonts& fonts;
    bool hasGpu = false, canKeepPicture = false, isStale = true;
    /// What the window shows, for a renderer whose window forgets it between frames.
    TextureHandle kept;
    Viewport screen{kLayout.size()};
    PixelCache cache;
};
