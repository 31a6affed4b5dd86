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
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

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
        /// `clip` is what may be drawn now; `shown` is all of the command that the frame shows; `reach` is
        /// all that it may touch where it shows: its box, and for a text what its outline reaches beyond.
        Rect box, clip, shown, reach;
        Uint8 alpha;
    };

    /// A text's prepared pixels, and where they go.
    struct PlacedText {
        SDL_Texture* texture = nullptr;
        Rect target;
    };

    Placement place(const DrawCommand& command) const;
    Rect textArea(const DrawCommand& command);
    std::vector<Rect> areasToDraw(const FrameChanges& changed);
    bool coversMost(Damage& damage) const;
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
    PlacedText placedText(const std::shared_ptr<const TextBlock>& text, const Placement& placement);
    void drawWarpedText(const std::shared_ptr<const TextBlock>& text, const Placement& placement);
    void drawWarped(const PixelCache::Entry& source, const Rect& area, const Placement& placement);
    void drawOnGpu(SDL_Texture* texture, const Rect& area, const Placement& placement);
    void copy(SDL_Texture* texture, const Rect& target, const Placement& placement);

    SDL_Texture* prepared(const PictureData& picture, const Placement& placement);
    const PixelCache::Entry& decoded(const PictureData& picture);
    PixelCache::Entry warpable(Image image) const;
    PixelCache::Entry inkedPart(const Image& image) const;
    TextureHandle upload(const Image& image, bool opaque = false) const;

    RendererHandle output;
    SdlFonts& fonts;
    bool hasGpu = false, canKeepPicture = false, isStale = true;
    /// What the window shows, for a renderer whose window forgets it between frames.
    TextureHandle kept;
    Viewport screen{kLayout.size()};
    PixelCache cache;
};
