#include <cmath>

#include <gtest/gtest.h>

#include "platform/sdl/Resample.h"

namespace {

constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

Image opaque(int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, kOpaqueWhite);
    return image;
}

/// Where the centre of the result's pixel (x, y) falls in the source, in the source's pixels.
Point sourceAt(const Transform& placing, int x, int y) {
    return placing.unapply({x + 0.5, y + 0.5}) - Point{0.5, 0.5};
}

bool isWithin(Point at, const Image& source, double margin) {
    return at.x >= -1 + margin && at.x <= source.width - margin && at.y >= -1 + margin &&
           at.y <= source.height - margin;
}

TEST(Resample, ATurnedPictureKeepsEveryPixelThatItsSourceReachesAndNoOther) {
    const Image source = opaque(40, 7);
    const Transform cases[] = {
        Transform::placing({60, 60}, 80, 14, 0, {0.5, 0.5}),
        Transform::placing({60, 60}, 80, 14, 33, {0.5, 0.5}),
        Transform::placing({60, 60}, -80, 14, 90, {0.5, 0.5}),
        Transform::placing({60, 60}, 80, -14, 151, {0.5, 0.5}),
        Transform::placing({60, 60}, 8, 14, -89.5, {0.5, 0.5}),
        Transform::placing({60, 60}, 300, 3, 1, {0.5, 0.5}),
    };
    for (const Transform& turn : cases) {
        const Transform placing = turn * Transform{.a = 1.0 / source.width, .d = 1.0 / source.height};
        const Image result = warped(source, placing, {0, 0, 120, 120});
        for (int y = 0; y < result.height; ++y) {
            for (int x = 0; x < result.width; ++x) {
                const Point at = sourceAt(placing, x, y);
                const Pixel pixel = result.row(y)[x];
                // Rounding to fixed point moves a centre by far less than these margins; near a corner the
                // weights of two edges multiply, and a pixel may round down to nothing.
                const bool isInside = isWithin(at, source, 0.1), isOutside = !isWithin(at, source, -0.01);
                ASSERT_TRUE(isInside <= (pixel != 0) && isOutside <= (pixel == 0)) << x << ", " << y;
            }
        }
    }
}

}  // namespace
