#include <gtest/gtest.h>

#include "platform/sdl/PixelCache.h"

namespace {

/// A mebibyte of pixels for each of a hundred pictures, one drawn at each frame, and one picture drawn at
/// all.
class CacheUnderPressure : public testing::Test {
protected:
    static constexpr int kPictures = 100, kSide = 512;

    void SetUp() override {
        for (int index = 0; index < kPictures; ++index) {
            pictures.push_back(std::make_shared<int>(index));
        }
    }

    /// Whether the cache had to make it again.
    bool draw(const std::shared_ptr<int>& picture) {
        bool isMade = false;
        cache.get(picture, {}, [&] {
            isMade = true;
            return PixelCache::Entry{.image = Image(kSide, kSide)};
        });
        return isMade;
    }

    PixelCache cache;
    std::vector<std::shared_ptr<int>> pictures;
    std::shared_ptr<int> always = std::make_shared<int>(-1);
};

TEST_F(CacheUnderPressure, KeepsWhatIsInUseAndTheNewestAndDropsTheOldest) {
    int made = 0;
    for (const auto& picture : pictures) {
        cache.trim();
        made += draw(always);
        draw(picture);
    }
    EXPECT_EQ(made, 1) << "a picture drawn at every frame stays";
    cache.trim();
    EXPECT_FALSE(draw(pictures.back()));
    EXPECT_FALSE(draw(pictures[kPictures - 30]));
    EXPECT_TRUE(draw(pictures.front())) << "beyond the budget of 48 MiB";
    EXPECT_TRUE(draw(pictures[kPictures - 60]));
}

}  // namespace
