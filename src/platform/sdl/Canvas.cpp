#include "platform/sdl/Canvas.h"

#include <stdexcept>

#include <SDL_image.h>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlService.h"

namespace {

constexpr SDL_Colour kForgotten{255, 0, 255, SDL_ALPHA_OPAQUE};

SurfaceHandle newPixels(int width, int height) {
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

/// Loading the GL driver takes a while and unloading it leaks within the driver, so the first accelerated
/// canvas starts SDL's video on its driver without a display, and one hidden window keeps the GL driver
/// loaded, for the life of the process.
void keepVideoRunning() {
    struct Video {
        Video() {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            service = std::make_unique<SdlService>(SDL_INIT_VIDEO);
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            anchor.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        }
        std::unique_ptr<SdlService> service;
        WindowHandle anchor;
    };
    static const Video* const video = new Video;
    if (!video->anchor) throw std::runtime_error(std::string("cannot start SDL's video: ") + SDL_GetError());
}

/// SDL takes a renderer named in its hint whatever it is, and software would only be compared with itself.
RendererHandle acceleratedRenderer(SDL_Window* window) {
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    if (renderer &&
        (SDL_GetRendererInfo(renderer.get(), &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)))
        throw std::runtime_error(std::string("the renderer ") + info.name + " is not accelerated");
    return renderer;
}

WindowHandle hiddenWindow(int width, int height) {
    keepVideoRunning();
    WindowHandle window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!window) throw std::runtime_error(std::string("cannot open a hidden window: ") + SDL_GetError());
    return window;
}

}  // namespace

/// An accelerated renderer draws into its window, from which each frame that it shows is read into `pixels`.
struct Canvas::Target {
    Target(SdlFonts& fonts, int width, int height, Drawing drawing)
        : pixels(newPixels(width, height)),
          window(drawing == Drawing::accelerated ? hiddenWindow(width, height) : nullptr),
          renderer(window ? acceleratedRenderer(window.get())
                          : RendererHandle(SDL_CreateSoftwareRenderer(pixels.get())),
                   fonts),
          largest{width, height},
          context(window ? SDL_GL_GetCurrentContext() : nullptr) {}

    /// SDL's GLES renderer counts on its GL context being current when it makes a texture. For the game's one
    /// window it always is; here another canvas's may be.
    void takeContext() const {
        if (window) SDL_GL_MakeCurrent(window.get(), context);
    }

    /// Reads what the window shows into `pixels`, then scribbles over the window, as a GPU's window may
    /// forget its picture once shown: whatever the renderer does not show anew from the picture that it keeps
    /// then shows as wrong.
    void readShownFrame() {
        if (!window) return;
        SDL_Renderer* output = SDL_GetRenderer(window.get());
        if (SDL_RenderReadPixels(output, nullptr, pixels->format->format, pixels->pixels, pixels->pitch) !=
            0) {
            throw std::runtime_error(std::string("cannot read what was drawn: ") + SDL_GetError());
        }
        SDL_Colour drawing{};
        SDL_GetRenderDrawColor(output, &drawing.r, &drawing.g, &drawing.b, &drawing.a);
        SDL_SetRenderDrawColor(output, kForgotten.r, kForgotten.g, kForgotten.b, kForgotten.a);
        SDL_RenderClear(output);
        SDL_SetRenderDrawColor(output, drawing.r, drawing.g, drawing.b, drawing.a);
    }

    SurfaceHandle pixels;
    WindowHandle window;
    Renderer renderer;
    /// The hidden window cannot grow past the size that it was opened with.
    SDL_Point largest;
    /// The renderer's, which it made current when it was made.
    SDL_GLContext context;
};

Canvas::Canvas(SdlFonts& fonts, int width, int height, Drawing drawing)
    : target(std::make_unique<Target>(fonts, width, height, drawing)) {}

Canvas::~Canvas() = default;

Rect Canvas::view() const {
    return target->renderer.viewport().view;
}

void Canvas::draw(const DrawList& frame) {
    target->renderer.redrawAll();
    draw(frame, FrameChanges{});
}

void Canvas::draw(const DrawList& frame, const FrameChanges& changed) {
    target->takeContext();
    if (target->renderer.draw(frame, changed)) target->readShownFrame();
}

void Canvas::resize(int width, int height) {
    if (!target->window || width > target->largest.x || height > target->largest.y) {
        throw std::invalid_argument("only an accelerated canvas resizes, and only within its first size");
    }
    SDL_SetWindowSize(target->window.get(), width, height);
    target->pixels = newPixels(width, height);
}

void Canvas::dropTextures() {
    target->renderer.dropTextures();
}

Colour Canvas::pixel(int x, int y) const {
    const SDL_Surface& surface = *target->pixels;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const Pixel*>(surface.pixels)[y * surface.pitch / sizeof(Pixel) + x] & kColourBits;
}

bool Canvas::savePng(const std::string& path) const {
    return IMG_SavePNG(target->pixels.get(), path.c_str()) == 0;
}
