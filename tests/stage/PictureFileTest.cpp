#include <gtest/gtest.h>

#include "SamplePictures.h"
#include "platform/sdl/PictureFile.h"

namespace {

/// Arithmetic-coding tables, whose marker lies among the frame headers'. Read as one, their bytes would give
/// 4112 × 256 and 4112 × 16128 pixels.
const std::string kTablesLikeASmallFrame("\xFF\xCC\x00\x08\x00\x10\x10\x01\x00\x00", 10);
const std::string kTablesLikeAHugeFrame("\xFF\xCC\x00\x08\x00\x10\x10\x3F\x00\x00", 10);

std::string afterStart(const std::string& segment, std::string jpeg) {
    return jpeg.insert(2, segment);
}

/// 8191 × 8191 pixels, in the frame header that `frameMarker` starts.
std::string huge(std::string jpeg, const std::string& frameMarker) {
    return jpeg.replace(jpeg.find(frameMarker) + 5, 4, "\x1F\xFF\x1F\xFF");
}

const std::string kBaseline = "\xFF\xC0", kProgressive = "\xFF\xC2";

TEST(PictureFile, KnowsSizeAndOpacity) {
    const std::tuple<std::string, Size, bool> cases[] = {
        {kRedBluePng, {2, 1}, true},
        {kWhiteClearPng, {2, 1}, false},
        {kGreyJpeg, {3, 2}, true},
        {kShadesProgressiveJpeg, {5, 3}, true},
        {afterStart(kTablesLikeAHugeFrame, kGreyJpeg), {3, 2}, true}};
    for (const auto& [bytes, size, opaque] : cases) {
        const PictureData picture = pictureFromFile("banner", bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size, size);
        EXPECT_EQ(picture->opaque, opaque);
        EXPECT_EQ(picture->read(), bytes);
    }
}

TEST(PictureFile, RefusesAllButSoundPngAndJpegOfASensibleSize) {
    const std::string hugeJpeg = huge(kGreyJpeg, kBaseline);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"error page", "<html>404</html>"},
        {"another format", R"(<svg width="2" height="2"></svg>)"},
        {"PNG cut in its header", kRedBluePng.substr(0, 18)},
        {"PNG cut in its pixels", kRedBluePng.substr(0, 45)},
        {"PNG cut in a comment", kRedBluePng.substr(0, 33) + std::string("\0\0\0\0tEXt", 8)},
        {"PNG with a changed byte", std::string(kRedBluePng).replace(45, 1, "x")},
        {"JPEG cut in its header", kGreyJpeg.substr(0, 30)},
        {"8191 × 8191 pixels", hugeJpeg},
        {"8191 × 8191 pixels behind arithmetic tables", afterStart(kTablesLikeASmallFrame, hugeJpeg)},
        {"8191 × 8191 progressive pixels", huge(kShadesProgressiveJpeg, kProgressive)},
    };
    for (const auto& [fault, bytes] : cases) {
        EXPECT_FALSE(pictureFromFile("banner", bytes)) << fault;
    }
}

}  // namespace
