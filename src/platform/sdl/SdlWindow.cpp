/*
 * Hosts the game in an SDL window and runs its loop. Each round gives the runtime a turn, draws if
 * something changed and the last draw is long enough ago, then sleeps until the runtime or a
 * postponed draw is due or an event comes. Events end up as window changes, repaints or input for
 * the stage. `needsRepaint` carries a draw that is still owed from one round to the next.
 */
#include "platform/sdl/SdlWindow.h"

#include <stdexcept>

#include <unistd.h>

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/io/Log.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlService.h"

namespace {

using SdlText = Handle<char, SDL_free>;

constexpr const char* kProgramName = "tangying";
constexpr int kWidth = kLayout.width, kHeight = kLayout.height;
// Also the sleep when the runtime names no idle time.
constexpr Milliseconds kLongestSleep = 60'000;
/// A fast mouse reports far more often than a display can show.
constexpr Milliseconds kShortestDrawInterval = 12;

constexpr const char* kGpuDevices[] = {"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"};
constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_IME_SHOW_UI, "1"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

// Ask only while video runs: without a driver SDL returns null, which cannot be compared with a
// string_view. `openWindow` tests `isRunning` first.
bool usesDriver(std::string_view name) {
    return SDL_GetCurrentVideoDriver() == name;
}

WindowHandle openWindow(const SdlService& video, const std::string& title) {
    // Without a display SDL falls back on a driver that shows nothing.
    if (!video.isRunning() ||
        ((usesDriver("offscreen") || usesDriver("dummy")) && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw std::runtime_error("there is no display to open the game's window on");
    }
    WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("cannot open the game's window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kWidth / 2, kHeight / 2);
    return window;
}

/// OpenGL without a GPU is slower than SDL's own software renderer and takes five times the memory.
RendererHandle openRenderer(SDL_Window* window) {
    const bool hasGpu =
        std::ranges::any_of(kGpuDevices, [](const char* path) { return access(path, R_OK) == 0; });
    // A driver named by hint counts as a wish for it, even where no GPU device is found.
    if (hasGpu || usesDriver("wayland") || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return RendererHandle(renderer);
    }
    // Also reached when the accelerated renderer could not be made. The hint keeps SDL from
    // showing the software picture through a GPU after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// Takes ownership of `path`, which SDL allocated; the result is copied out before it is freed.
std::string folderOrThrow(char* path, const std::string& what) {
    const SdlText folder(path);
    if (!folder) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
    return folder.get();
}

}  // namespace

struct SdlWindow::Display {
    Display(SdlFonts& fonts, const std::string& title)
        : window(openWindow(video, title)), renderer(openRenderer(window.get()), fonts) {}

    /// On a dense display the window's units are larger than its pixels.
    Transform layoutToWindow() const {
        int width = 0;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        const Viewport viewport = renderer.viewport();
        // A window 960 units wide with an output of 1920 pixels gives 0.5, so pixel 1000 lies at
        // unit 500. The product applies `toPixels` first, then this scale.
        const double unitsPerPixel = width / viewport.output.width;
        return Transform{.a = unitsPerPixel, .d = unitsPerPixel} * viewport.toPixels;
    }

    // After a draw at 1000 ms `nextDraw` is 1012: at 1005 this gives 7, and from 1012 on it gives
    // 0.
    Milliseconds timeUntilDraw() const { return std::max<Milliseconds>(nextDraw - SDL_GetTicks64(), 0); }

    // The order counts: video runs before the window opens, and on the way out the renderer goes
    // first, then the window, then video.
    SdlService video{SDL_INIT_VIDEO};
    WindowHandle window;
    Renderer renderer;
    Milliseconds nextDraw = 0;
};

SdlWindow::SdlWindow(SdlFonts& fonts, const std::string& title) {
    // Set before the display is made, since SDL reads some hints while video starts or the window
    // opens.
    for (const auto& [hint, value] : kHints) {
        SDL_SetHint(hint, value);
    }
    display = std::make_unique<Display>(fonts, title);
    // SDL may begin with text input on; stopping it matches `textCaret`, which starts empty.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() = default;

std::string SdlWindow::dataFolder() {
    return folderOrThrow(SDL_GetPrefPath("", kProgramName), "a data folder");
}

std::string SdlWindow::executableFolder() {
    return folderOrThrow(SDL_GetBasePath(), "the game's folder");
}

void SdlWindow::run(Runtime& runtime) {
    while (!exiting) {
        runtime.turn();
        drawIfChanged(runtime.stage());

        Milliseconds sleep =
            std::clamp<Milliseconds>(runtime.idleTime().value_or(kLongestSleep), 0, kLongestSleep);
        // If the runtime can idle for 500 ms but an owed draw is due in 7, the loop sleeps 7.
        if (needsRepaint) sleep = std::min(sleep, display->timeUntilDraw());
        // The turn may have called `exit`, and without this the loop would sleep once more before
        // it ended.
        if (exiting) break;
        takeEvents(sleep, [&](const SDL_Event& event) {
            handle(event, runtime.stage());
            return !exiting;
        });
    }
}

void SdlWindow::drawIfChanged(Stage& stage) {
    // Only ever sets the flag, so a change seen while it is too early to draw is not forgotten.
    if (stage.refresh(display->renderer.viewport().view)) needsRepaint = true;
    if (!needsRepaint || display->timeUntilDraw() > 0) return;
    needsRepaint = false;
    display->nextDraw = SDL_GetTicks64() + kShortestDrawInterval;
    const bool isMinimised = (SDL_GetWindowFlags(display->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    const FrameChanges changes = stage.takeChanges();
    if (isMinimised) {
        // The changes have been taken from the stage but not drawn, so the next draw must cover
        // everything.
        display->renderer.redrawAll();
    } else {
        display->renderer.draw(stage.lastFrame(), changes);
    }
}

void SdlWindow::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: exit(); break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
        case SDL_RENDER_DEVICE_RESET:
            // A device reset loses the textures themselves, while a target reset loses only what
            // was drawn into them.
            display->renderer.dropTextures();
            needsRepaint = true;
            break;
        case SDL_RENDER_TARGETS_RESET: repaintAll(); break;
        default: passInput(event, display->layoutToWindow(), stage); break;
    }
}

void SdlWindow::handleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        // The caret's place in window units depends on the window's size, so it is passed to SDL
        // again. Input is neither started nor stopped by this, as the caret is the same.
        case SDL_WINDOWEVENT_SIZE_CHANGED: setTextInput(textCaret); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: repaintAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED: onThrottle(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            repaintAll();
            onThrottle(false);
            break;
        default: break;
    }
}

void SdlWindow::repaintAll() {
    display->renderer.redrawAll();
    needsRepaint = true;
}

void SdlWindow::setActive(bool isActive) {
    // The window counts as active from the start, so a first gain of focus calls no handler.
    if (active == isActive) return;
    active = isActive;
    // A copy, since the handler may replace itself.
    const auto handler = active ? onActivate : onDeactivate;
    handler();
}

void SdlWindow::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlWindow::minimise() {
    SDL_MinimizeWindow(display->window.get());
}

void SdlWindow::callPageScript(const std::string& function, const std::string&) {
    Log::warning("no web page hosts the game, so " + function + " is not called");
}

void SdlWindow::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("no browser could be started");
}

std::string SdlWindow::clipboard() {
    // SDL allocated this text; it is copied into the result before the handle frees it.
    const SdlText text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlWindow::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlWindow::setTextInput(std::optional<Rect> caret) {
    // Input starts or stops only when a caret appears or goes. One that merely moves just updates
    // the rectangle below, so a composition under way is not cut off by a restart.
    if (caret && !textCaret) SDL_StartTextInput();
    if (!caret && textCaret) SDL_StopTextInput();
    textCaret = caret;
    if (!caret) return;
    // The part of the caret outside the screen is cut off, and the rest is turned into window
    // units, which SDL expects here.
    const Rect place = display->layoutToWindow().apply(caret->intersected(kFullScreen));
    const SDL_Rect area = toSdl(place);
    SDL_SetTextInputRect(&area);
}
