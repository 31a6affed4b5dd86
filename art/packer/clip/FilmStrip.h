#pragma once

#include <map>
#include <string>

#include "packer/manifest/Package.h"
#include "packer/picture/Image.h"

namespace packer {

/// Draws a clip's frames side by side, each with its number and a cross on its origin.
class FilmStrip {
public:
    /// `pictures` holds every picture that the clips to be drawn show.
    FilmStrip(const Package& package, const std::map<std::string, Image>& pictures)
        : package_(package), pictures_(pictures) {}

    Image draw(const std::string& symbol, int step, double zoom) const;

private:
    Box extent(const Json& clip) const;
    void drawLayers(cairo_t* pen, const Json& group, const Json& mask, int frame, double alpha) const;
    void drawClip(cairo_t* pen, const Json& clip, int frame, double alpha) const;
    void drawLayer(cairo_t* pen, const Json& layer, int frame, double alpha) const;

    const Package& package_;
    const std::map<std::string, Image>& pictures_;
};

}  // namespace packer
