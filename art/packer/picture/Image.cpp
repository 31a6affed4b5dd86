/*
 * Wraps a cairo surface that can be loaded from PNG, rendered from SVG with librsvg, cut into
 * pieces and encoded as PNG. Every image is built through the private constructor, which takes
 * over the surface and turns a cairo error into an exception. Drawing goes through short-lived
 * pens.
 */
#include "packer/picture/Image.h"

#include <cmath>

#include <librsvg/rsvg.h>

#include "packer/Error.h"

namespace packer {
namespace {

// Takes over `error`: the message is copied before it is freed, then loses its trailing line
// breaks.
[[noreturn]] void fail(GError* error) {
    std::string message = error->message;
    g_error_free(error);
    throw Error("bad SVG: " + message.erase(message.find_last_not_of('\n') + 1));
}

}  // namespace

// cairo reports failure through the surface's status, not a null pointer. The member already owns
// the surface when this throws, so it is released.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface))
        throw Error(cairo_status_to_string(status));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::fromPng(const Path& file) {
    return Image(cairo_image_surface_create_from_png(file.c_str()));
}

Image Image::fromSvg(const std::string& document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) fail(error);

    RsvgRectangle view{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The document's own size wins as the view. The requested size stands in only when the
    // document has none in pixels.
    if (double across = 0, down = 0; rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &across, &down)) {
        view = {0, 0, across, down};
    }
    if (view.width <= 0 || view.height <= 0)
        throw Error("the SVG has no width and height, and the entry no \"size\"");

    // A fractional size is rounded up, so 50.5 pixels become 51.
    Image image = width > 0 ? Image(width, height) : Image(std::ceil(view.width), std::ceil(view.height));
    const Pen pen = image.pen();
    // Stretches the view to the bitmap: a document 32 wide drawn at width 64 is scaled by 2.
    cairo_scale(pen.get(), image.width() / view.width, image.height() / view.height);
    if (!rsvg_handle_render_document(svg.get(), pen.get(), &view, &error)) fail(error);
    return image;
}

Image Image::cut(const Cut& cut) const {
    const Box box = cut.box.value_or(Box{0, 0, width(), height()});
    Image piece(box.width, box.height);
    const Pen pen = piece.pen();
    // The negative offset brings the box's top left corner to 0, 0 of the piece.
    cairo_set_source_surface(pen.get(), surface(), -box.x, -box.y);
    cairo_paint(pen.get());
    // From here on paint lands only where the piece has pixels, so a tint leaves transparent parts
    // transparent. The darker one keeps 72% of a colour: 100 becomes 72.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_ATOP);
    switch (cut.tint) {
        case Tint::kNone: return piece;
        case Tint::kBrighter: cairo_set_source_rgba(pen.get(), 1, 0.93, 0.75, 0.16); break;
        case Tint::kDarker: cairo_set_source_rgba(pen.get(), 0, 0, 0, 0.28); break;
    }
    cairo_paint(pen.get());
    return piece;
}

std::string Image::png() const {
    std::string bytes;
    // It captures nothing, so that it can be passed as a C callback; the string comes in through
    // `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &bytes)) {
        throw Error(cairo_status_to_string(status));
    }
    return bytes;
}

}  // namespace packer
