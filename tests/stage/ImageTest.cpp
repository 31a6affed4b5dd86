#include <gtest/gtest.h>

#include "platform/sdl/Image.h"

namespace {

constexpr Pixel kFaint = 0x01FFFFFF, kSolid = 0xFF102030;

TEST(ImageTest, TheVisiblePartHoldsEveryPixelThatIsNotWhollyTransparent) {
    const struct {
        std::vector<std::pair<Point, Pixel>> pixels;
        Rect visible;
    } cases[] = {
        {{}, {}},
        {{{{3, 2}, kFaint}}, {3, 2, 1, 1}},
        {{{{4, 0}, kSolid}, {{1, 3}, kFaint}}, {1, 0, 4, 4}},
        {{{{0, 0}, kSolid}, {{5, 3}, kSolid}}, {0, 0, 6, 4}},
        {{{{2, 1}, 0x00FFFFFF}}, {}},
    };
    for (const auto& [pixels, visible] : cases) {
        Image image(6, 4);
        for (const auto& [at, pixel] : pixels) {
            image.row(static_cast<int>(at.y))[static_cast<int>(at.x)] = pixel;
        }
        EXPECT_EQ(image.visiblePart(), visible) << pixels.size();
    }
}

TEST(ImageTest, ACutKeepsThePixelsOfItsPart) {
    Image image(4, 3);
    for (int i = 0; i < 12; ++i) {
        image.pixels[i] = kSolid + i;
    }
    const Image piece = image.cut({1, 1, 2, 2});
    EXPECT_EQ(piece.width, 2);
    EXPECT_EQ(piece.pixels, (std::vector<Pixel>{kSolid + 5, kSolid + 6, kSolid + 9, kSolid + 10}));
}

}  // namespace
