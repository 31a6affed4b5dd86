#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/PixelCache.h"
#include "platform/sdl/Viewport.h"

class SdlFonts;

/// Draws frames through SDL. Whatever is upright is prepared once at the size at which it shows, so that a
/// frame is mostly plain copies, which are fast without a GPU too.
class Renderer {
public:
    /// Throws std::runtime_error when there is no `output`.
    Renderer(RendererHandle output, SdlFonts& fonts);

    Viewport viewport() const;
    void draw(const DrawList& frame);
    /// For when the GPU has lost them.
    void dropTextures() { cache.clear(); }

private:
    /// How a command lands on the output; all rectangles here are in whole pixels.
    struct Placement {
        Transform transform;
        Rect box, clip;
        Uint8 alpha;
    };

    Placement place(const DrawCommand& command) const;
    bool hidesEverything(const DrawList& frame);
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
    bool hasGpu = false;
    Viewport screen{kLayout.size()};
    PixelCache cache;
};
