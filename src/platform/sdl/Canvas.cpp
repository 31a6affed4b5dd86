#include "platform/sdl/Canvas.h"

#include <SDL_image.h>

#include "platform/sdl/Renderer.h"

struct Canvas::Target {
    Target(SdlFonts& fonts, int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(RendererHandle(SDL_CreateSoftwareRenderer(surface.get())), fonts) {}

    SurfaceHandle surface;
    Renderer renderer;
};

Canvas::Canvas(SdlFonts& fonts, int width, int height)
    : target(std::make_unique<Target>(fonts, width, height)) {}

Canvas::~Canvas() = default;

Rect Canvas::view() const {
    return target->renderer.viewport().view;
}

void Canvas::draw(const DrawList& frame) {
    target->renderer.draw(frame);
}

void Canvas::draw(const DrawList& frame, const FrameChanges& changed) {
    target->renderer.draw(frame, changed);
}

Colour Canvas::pixel(int x, int y) const {
    const SDL_Surface& surface = *target->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const Pixel*>(surface.pixels)[y * surface.pitch / sizeof(Pixel) + x] & kColourBits;
}

bool Canvas::savePng(const std::string& path) const {
    return IMG_SavePNG(target->surface.get(), path.c_str()) == 0;
}
