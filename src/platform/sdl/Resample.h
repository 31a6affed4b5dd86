#pragma once

#include "platform/display/Transform.h"
#include "platform/sdl/Image.h"

// SDL's software renderer turns pictures only by way of several copies, at whole pixels, and allocates all of
// a stretched picture however little of it shows. These make just the pixels asked for. In both, `placing`
// takes the source's pixels to the result's.

/// Scales and mirrors. The edges stay hard, so that tiles join.
Image stretched(const Image& source, const Transform& placing, int width, int height);
/// Any transform. The edges are smoothed, and what lies outside the source is transparent. Only `part` of the
/// result is made, in whole pixels, each exactly as it would be in the whole.
Image warped(const Image& source, const Transform& placing, const Rect& part);
