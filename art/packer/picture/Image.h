#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "packer/Files.h"
#include "packer/picture/Drawing.h"

namespace packer {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A bitmap with transparency. Copies share their pixels.
class Image {
public:
    Image(int width, int height);
    static Image fromPng(const Path& file);
    /// A `width` of zero takes the document's own size.
    static Image fromSvg(const std::string& document, int width, int height);

    Image cut(const Cut& cut) const;
    /// Has no alpha channel if every pixel is opaque.
    std::string png() const;

    Pen pen() const { return {cairo_create(surface()), cairo_destroy}; }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

private:
    explicit Image(cairo_surface_t* surface);

    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace packer
