#include "platform/sdl/Renderer.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/Damage.h"
#include "platform/display/Occlusion.h"
#include "platform/io/Log.h"
#include "platform/sdl/Resample.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextImage.h"

namespace {

constexpr PixelCache::Variant kDecoded{};
/// Of something larger than the output only the visible part is prepared, rounded out to this many pixels so
/// that it can move a little before it is prepared again.
constexpr double kPartGrid = 128;
constexpr double kMaxWholeSide = 4096;
/// Thinner than this, a rectangle may vanish between two pixels.
constexpr double kHairline = 0.25;
constexpr double kFarAway = 1e12;
constexpr std::size_t kMaxGroundTiles = 8;
/// In pixels. Anything larger that turns is drawn afresh each time.
constexpr double kMaxKeptPose = 256 * 256;
/// Around what changed, in pixels: the rounding of edges, and a text's dark outline, reach this far beyond
/// their box.
constexpr double kShapeMargin = 2, kTextMargin = SdlFonts::kMaxOutline + 1;
/// A frame is redrawn in at most this many rectangles, or whole when they cover more than this share of it.
constexpr std::size_t kMostDrawnAreas = 8;
constexpr double kMostOfTheOutput = 0.6;

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

Rect shifted(const Rect& rect, Point by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// Halves go the same way on both sides of zero, and a rounding error does not tip them.
double nearestPixel(double coordinate) {
    return std::floor(coordinate + 0.501);
}

/// Each edge is rounded by itself, so that neighbours meet without a seam.
Rect snapped(const Rect& rect) {
    Rect whole = between(nearestPixel(rect.x), nearestPixel(rect.y), nearestPixel(rect.right()),
                         nearestPixel(rect.bottom()));
    if (rect.width > kHairline) whole.width = std::max(whole.width, 1.0);
    if (rect.height > kHairline) whole.height = std::max(whole.height, 1.0);
    return whole;
}

Rect grown(const Rect& rect, double margin) {
    return between(rect.x - margin, rect.y - margin, rect.right() + margin, rect.bottom() + margin);
}

Rect roundedOut(const Rect& rect, double grid) {
    return between(std::floor(rect.x / grid) * grid, std::floor(rect.y / grid) * grid,
                   std::ceil(rect.right() / grid) * grid, std::ceil(rect.bottom() / grid) * grid);
}

/// Drawn from pixels prepared at its size, rather than warped.
bool isPlain(const Transform& transform) {
    return transform.isUpright() && transform.a == transform.d && transform.a > 0;
}

/// Where a text's pixels lie, before the part that it inks is cut out of them.
Point textOrigin(const Transform& transform) {
    return {nearestPixel(transform.tx), nearestPixel(transform.ty)};
}

/// What is prepared of a text that is then warped: as much of the whole pixels that it may touch at `scale`
/// as a texture may hold.
Rect turnedTextPart(const TextBlock& text, double scale) {
    const Rect pixels = textPixels(text, scale);
    return pixels.intersected({pixels.x, pixels.y, kMaxWholeSide, kMaxWholeSide});
}

/// False also for what is not a number.
bool isWithinReach(const Rect& rect) {
    return std::abs(rect.x) + std::abs(rect.y) + std::abs(rect.width) + std::abs(rect.height) < kFarAway;
}

/// Takes the pixels of `image` onto `area`.
Transform filling(const Rect& area, const Image& image) {
    return {.a = area.width / image.width, .d = area.height / image.height, .tx = area.x, .ty = area.y};
}

Image decodeOrEmpty(const Picture& picture) {
    auto image = Image::decode(picture.read());
    if (!image) Log::error("the picture " + picture.name + " cannot be decoded");
    if (!image || image->isBlank()) return {};
    if (!picture.opaque) image->bleedColours();
    return std::move(*image);
}

}  // namespace

Renderer::Renderer(RendererHandle target, SdlFonts& fonts) : output(std::move(target)), fonts(fonts) {
    if (!output) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(output.get(), &info);
    hasGpu = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    canKeepPicture = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    screen = viewport();
    fonts.outputResized({}, screen.output.size());
}

Renderer::~Renderer() {
    fonts.outputResized(screen.output.size(), {});
}

Viewport Renderer::viewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output.get(), &width, &height);
    return Viewport({static_cast<double>(width), static_cast<double>(height)});
}

bool Renderer::draw(const DrawList& frame, const FrameChanges& changed) {
    const Viewport now = viewport();
    if (now.output != screen.output) {
        isStale = true;
        fonts.outputResized(screen.output.size(), now.output.size());
    }
    screen = now;
    cache.trim();
    startDrawing();
    const std::vector<Rect> areas = areasToDraw(changed);
    if (!areas.empty()) {
        std::vector<Placement> placements;
        placements.reserve(frame.size());
        for (const DrawCommand& command : frame) {
            placements.push_back(place(command));
        }
        const std::vector<Rect> ground = groundCovers(frame, placements);
        for (const Rect& area : areas) {
            drawWithin(area, frame, placements, ground);
        }
    }
    present(areas);
    return !areas.empty();
}

void Renderer::dropTextures() {
    cache.clear();
    kept.reset();
    isStale = true;
}

/// A GPU's window forgets its picture at each frame, so there the frame goes to a texture that keeps it.
void Renderer::startDrawing() {
    if (!hasGpu) return;
    int width = 0, height = 0;
    if (kept) SDL_QueryTexture(kept.get(), nullptr, nullptr, &width, &height);
    const SDL_Rect size = toSdl(screen.output);
    if (!kept || width != size.w || height != size.h) {
        kept.reset(canKeepPicture ? SDL_CreateTexture(output.get(), SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_TARGET, size.w, size.h)
                                  : nullptr);
        isStale = true;
    }
    if (!kept || SDL_SetRenderTarget(output.get(), kept.get()) != 0) isStale = true;
}

/// In whole pixels.
std::vector<Rect> Renderer::areasToDraw(const FrameChanges& changed) {
    if (std::exchange(isStale, false)) return {screen.output};
    Damage damage;
    for (const auto& [areas, margin] :
         {std::pair{&changed.shapes, kShapeMargin}, {&changed.textBoxes, kTextMargin}}) {
        for (const Rect& area : areas->parts()) {
            damage.add(grown(roundedOut(screen.toPixels.apply(area), 1), margin).intersected(screen.output));
        }
    }
    // Placing the texts costs something, and where all moves, as in a fight, the shapes already cover most.
    if (Damage shapesAlone = damage; coversMost(shapesAlone)) return {screen.output};
    for (const DrawCommand& text : changed.texts) {
        damage.add(textArea(text));
    }
    if (coversMost(damage)) return {screen.output};
    return damage.take();
}

/// Also merges the areas.
bool Renderer::coversMost(Damage& damage) const {
    damage.simplify(kMostDrawnAreas);
    double changedPixels = 0;
    for (const Rect& area : damage.parts()) {
        changedPixels += area.width * area.height;
    }
    return changedPixels > kMostOfTheOutput * screen.output.width * screen.output.height;
}

/// Everything that meets `area`, clipped to it, on black where the ground leaves it open.
void Renderer::drawWithin(const Rect& area, const DrawList& frame, std::span<const Placement> placements,
                          std::span<const Rect> ground) {
    if (!isCovered(area, ground)) drawFill(0, {.box = area, .clip = area, .alpha = SDL_ALPHA_OPAQUE});
    for (std::size_t i = 0; i < frame.size(); ++i) {
        Placement placement = placements[i];
        placement.clip = placement.clip.intersected(area);
        if (placement.alpha == 0 || placement.shown.isEmpty() ||
            placement.reach.intersected(placement.clip).isEmpty())
            continue;
        drawCommand(frame[i], placement);
    }
}

void Renderer::drawCommand(const DrawCommand& command, const Placement& placement) {
    if (command.picture) {
        drawPicture(command, placement);
    } else if (command.text) {
        drawText(command.text, placement);
    } else {
        drawFill(command.fill, placement);
    }
}

void Renderer::present(std::span<const Rect> areas) {
    if (SDL_GetRenderTarget(output.get())) {
        SDL_SetRenderTarget(output.get(), nullptr);
        if (areas.empty()) return;
        const SDL_Rect all = toSdl(screen.output);
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(output.get(), kept.get(), &all, &all);
        SDL_RenderPresent(output.get());
        return;
    }
    if (areas.empty()) return;
    SDL_Window* window = SDL_RenderGetWindow(output.get());
    if (hasGpu || !window) return SDL_RenderPresent(output.get());
    // The software renderer draws straight into the window's pixels, so only the changed ones go out.
    SDL_RenderFlush(output.get());
    std::vector<SDL_Rect> rects;
    for (const Rect& area : areas) {
        rects.push_back(toSdl(area));
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

Renderer::Placement Renderer::place(const DrawCommand& command) const {
    const Transform transform = screen.toPixels * command.transform;
    const Rect box = transform.apply(command.area);
    const Rect clip = screen.toPixels.apply(command.clip.intersected(screen.view));
    if (!isWithinReach(box) || !isWithinReach(clip) || !(command.alpha > 0)) return {};
    Placement placement{transform,
                        transform.isUpright() ? snapped(box) : roundedOut(box, 1),
                        snapped(clip).intersected(screen.output),
                        {},
                        {},
                        static_cast<Uint8>(std::round(std::min(command.alpha, 1.0) * SDL_ALPHA_OPAQUE))};
    placement.shown = placement.box.intersected(placement.clip);
    placement.reach = placement.box;
    if (command.text && isPlain(transform)) {
        const Rect pixels = shifted(textPixels(*command.text, transform.a), textOrigin(transform));
        if (!isWithinReach(pixels)) return {};
        placement.reach = placement.reach.united(pixels);
    }
    return placement;
}

/// In whole pixels: all that `command` draws of its text, or, where it is warped, all that it may draw.
Rect Renderer::textArea(const DrawCommand& command) {
    const Placement placement = place(command);
    if (placement.alpha == 0 || placement.shown.isEmpty()) return {};
    if (isPlain(placement.transform))
        return placedText(command.text, placement).target.intersected(placement.clip);
    // Software cuts a warped text to its box, but a GPU draws all of its picture.
    const double scale = screen.toPixels.a;
    const Rect picture =
        Transform{.a = 1 / scale, .d = 1 / scale}.apply(turnedTextPart(*command.text, scale));
    return roundedOut(placement.transform.apply(picture), 1)
        .intersected(placement.clip)
        .united(placement.shown);
}

/// The opaque pictures that the frame starts with, one backdrop or six tiles: nothing below them shows.
std::vector<Rect> Renderer::groundCovers(const DrawList& frame, std::span<const Placement> placements) {
    std::vector<Rect> covers;
    for (std::size_t i = 0; i < frame.size() && covers.size() < kMaxGroundTiles; ++i) {
        const DrawCommand& command = frame[i];
        const Placement& placement = placements[i];
        const bool isCover = !placement.shown.isEmpty() && command.picture && command.picture->opaque &&
                             placement.alpha == SDL_ALPHA_OPAQUE && placement.transform.isUpright() &&
                             prepared(command.picture, placement);
        if (!isCover) break;
        covers.push_back(placement.shown);
    }
    return covers;
}

/// The result is relative to the corner of `box`.
Rect Renderer::partToPrepare(const Rect& box) const {
    const Rect whole{0, 0, box.width, box.height};
    const bool isSmall = box.width * box.height <= screen.output.width * screen.output.height &&
                         std::max(box.width, box.height) <= kMaxWholeSide;
    return isSmall ? whole
                   : roundedOut(shifted(screen.output, box.origin() * -1), kPartGrid).intersected(whole);
}

void Renderer::drawFill(Colour colour, const Placement& placement) {
    const SDL_Rect area = toSdl(placement.box.intersected(placement.clip));
    SDL_SetRenderDrawBlendMode(
        output.get(), placement.alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(output.get(), colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF,
                           placement.alpha);
    SDL_RenderFillRect(output.get(), &area);
}

void Renderer::drawPicture(const DrawCommand& command, const Placement& placement) {
    if (!placement.transform.isUpright()) return drawTurned(command, placement);
    const Rect part = partToPrepare(placement.box);
    copy(prepared(command.picture, placement), shifted(part, placement.box.origin()), placement);
}

/// Limbs and sparks go through the same few poses again and again, so in software the small ones are kept.
void Renderer::drawTurned(const DrawCommand& command, const Placement& placement) {
    const auto& [a, b, c, d, tx, ty] = placement.transform;
    const Transform pose{a, b, c, d};
    const Rect box = roundedOut(pose.apply(command.area), 1);
    if (hasGpu || box.width * box.height > kMaxKeptPose)
        return drawWarped(decoded(command.picture), command.area, placement);

    const auto make = [&]() -> PixelCache::Entry {
        const Image& image = decoded(command.picture).image;
        if (image.pixels.empty()) return {};
        const Transform placing = Transform{.tx = -box.x, .ty = -box.y} * pose * filling(command.area, image);
        const SDL_Rect size = toSdl(box);
        return inkedPart(warped(image, placing, {0, 0, 1.0 * size.w, 1.0 * size.h}));
    };
    const auto& kept = cache.get(command.picture, {a, b, c, d}, make);
    copy(kept.texture.get(), shifted(kept.inked, box.origin() + Point{nearestPixel(tx), nearestPixel(ty)}),
         placement);
}

void Renderer::drawText(const std::shared_ptr<const TextBlock>& text, const Placement& placement) {
    if (!isPlain(placement.transform)) return drawWarpedText(text, placement);
    const auto [texture, target] = placedText(text, placement);
    copy(texture, target, placement);
}

Renderer::PlacedText Renderer::placedText(const std::shared_ptr<const TextBlock>& text,
                                          const Placement& placement) {
    const double scale = placement.transform.a;
    const Point origin = textOrigin(placement.transform);
    const Rect pixels = textPixels(*text, scale);
    const Rect part = shifted(partToPrepare(shifted(pixels, origin)), pixels.origin());
    if (part.isEmpty()) return {};
    const auto& drawn = cache.get(text, {scale, part.x, part.y, part.width, part.height},
                                  [&] { return inkedPart(textImage(*text, scale, part, fonts)); });
    return {drawn.texture.get(), shifted(drawn.inked, part.origin() + origin)};
}

void Renderer::drawWarpedText(const std::shared_ptr<const TextBlock>& text, const Placement& placement) {
    const double scale = screen.toPixels.a;
    const Rect part = turnedTextPart(*text, scale);
    const auto& source = cache.get(text, {scale}, [&] {
        Image image = textImage(*text, scale, part, fonts);
        image.bleedColours();
        return warpable(std::move(image));
    });
    drawWarped(source, Transform{.a = 1 / scale, .d = 1 / scale}.apply(part), placement);
}

void Renderer::drawWarped(const PixelCache::Entry& source, const Rect& area, const Placement& placement) {
    if (source.image.pixels.empty()) return;
    if (hasGpu) return drawOnGpu(source.texture.get(), area, placement);
    // Warped as a part of all that shows, so that a pixel comes out the same whichever part is redrawn.
    const Rect& whole = placement.shown;
    const Rect target = placement.box.intersected(placement.clip);
    const Transform placing =
        Transform{.tx = -whole.x, .ty = -whole.y} * placement.transform * filling(area, source.image);
    copy(upload(warped(source.image, placing, shifted(target, whole.origin() * -1))).get(), target,
         placement);
}

void Renderer::drawOnGpu(SDL_Texture* texture, const Rect& area, const Placement& placement) {
    const auto corner = [&](float u, float v) {
        const Point at = placement.transform.apply(area.origin() + Point{u * area.width, v * area.height});
        return SDL_Vertex{
            {static_cast<float>(at.x), static_cast<float>(at.y)}, {255, 255, 255, placement.alpha}, {u, v}};
    };
    const SDL_Vertex triangles[] = {corner(0, 0), corner(1, 0), corner(1, 1),
                                    corner(0, 0), corner(1, 1), corner(0, 1)};
    const SDL_Rect clip = toSdl(placement.clip);
    SDL_RenderSetClipRect(output.get(), &clip);
    SDL_RenderGeometry(output.get(), texture, triangles, std::size(triangles), nullptr, 0);
    SDL_RenderSetClipRect(output.get(), nullptr);
}

/// Pixel for pixel: `target` has the texture's size.
void Renderer::copy(SDL_Texture* texture, const Rect& target, const Placement& placement) {
    const Rect shown = target.intersected(placement.clip);
    if (!texture || shown.isEmpty()) return;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const bool blends = SDL_ISPIXELFORMAT_ALPHA(format) || placement.alpha != SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, placement.alpha);
    const SDL_Rect from = toSdl(shifted(shown, target.origin() * -1)), to = toSdl(shown);
    SDL_RenderCopy(output.get(), texture, &from, &to);
}

/// Nothing when there is nothing to draw.
SDL_Texture* Renderer::prepared(const PictureData& picture, const Placement& placement) {
    const Rect part = partToPrepare(placement.box);
    // A negative side mirrors.
    const double width = std::copysign(placement.box.width, placement.transform.a);
    const double height = std::copysign(placement.box.height, placement.transform.d);
    const auto make = [&]() -> PixelCache::Entry {
        const Image& image = decoded(picture).image;
        if (image.pixels.empty()) return {};
        const Rect area{std::max(-width, 0.0) - part.x, std::max(-height, 0.0) - part.y, width, height};
        const SDL_Rect size = toSdl(part);
        return {.texture = upload(stretched(image, filling(area, image), size.w, size.h), picture->opaque)};
    };
    return cache.get(picture, {width, height, part.x, part.y, part.width, part.height}, make).texture.get();
}

/// The image is empty when there is nothing to draw.
const PixelCache::Entry& Renderer::decoded(const PictureData& picture) {
    return cache.get(picture, kDecoded, [&] { return warpable(decodeOrEmpty(*picture)); });
}

PixelCache::Entry Renderer::warpable(Image image) const {
    TextureHandle texture = hasGpu && !image.pixels.empty() ? upload(image) : nullptr;
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(image), std::move(texture)};
}

/// Keeps only the pixels that show: most of a text's or a turned limb's picture is transparent room, which
/// would cost memory and blending for nothing.
PixelCache::Entry Renderer::inkedPart(const Image& image) const {
    const Rect inked = image.visiblePart();
    if (inked.isEmpty()) return {};
    return {.texture = upload(image.cut(inked)), .inked = inked};
}

TextureHandle Renderer::upload(const Image& image, bool opaque) const {
    TextureHandle texture(SDL_CreateTexture(output.get(),
                                            opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.row(0), image.width * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}
