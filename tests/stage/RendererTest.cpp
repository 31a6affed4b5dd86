/*
 * Draws short command lists on canvases and reads pixels back, comparing them with worked-out
 * colours or with a second canvas. The fixture supplies a 960 by 640 canvas, where one layout unit
 * is one pixel, and fonts borrowed from the driver. Partial redraws follow one pattern: draw a
 * frame, describe what changed in a FrameChanges, draw again and look for a first difference.
 * Later tests question the fonts directly: which face gives a shape, how clusters join, and how
 * many bytes of shapes stay as canvases come, resize and go.
 */
#include <cmath>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "SamplePictures.h"
#include "platform/display/TextLayout.h"
#include "platform/io/Package.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/PictureFile.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SystemFaces.h"
#include "support/Driver.h"
#include "support/PixelDifference.h"

/// What the program holds of the heap, as ASan, which every test runs under, counts it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

// Colours are 0xRRGGBB. kOutline is the dark edge that the renderer puts round text, so tests can
// tell it from a black ground.
constexpr Colour kBlack = 0, kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kOutline = 0x180C0C;
/// A size at which the layout's edges fall between pixels.
constexpr int kOddWidth = 1111, kOddHeight = 741;

using Drawing = Canvas::Drawing;

const char* name(Drawing drawing) {
    return drawing == Drawing::accelerated ? "the GPU" : "software";
}

// A plain rectangle of colour over the full screen. Frames put it first, as later commands are
// drawn over it.
DrawCommand filled(Colour colour) {
    return {.fill = colour, .area = kFullScreen, .clip = kFullScreen};
}

// The area is 2 by 1 whatever the picture's own pixel size, so the transform's scale is per half
// of the width: .a = 100 shows a picture 200 units wide, and redBlue turns from red to blue at
// 100.
DrawCommand shown(const PictureData& picture, const Transform& transform) {
    return {.picture = picture, .area = {0, 0, 2, 1}, .transform = transform, .clip = kFullScreen};
}

/// Blending may be a few levels off.
bool isAbout(Colour seen, Colour expected) {
    // The channels become int before the subtraction, so that a seen value below the expected one
    // gives a small negative number for abs.
    const auto gap = [&](int shift) {
        return std::abs(int(seen >> shift & 0xFF) - int(expected >> shift & 0xFF));
    };
    // The worst channel decides: 0x7F7FFF is about 0x8080FF, with gaps of 1, 1 and 0, but a single
    // channel that is 5 off fails.
    return std::max({gap(0), gap(8), gap(16)}) <= 4;
}

class Rendering : public testing::Test {
protected:
    // A picture whose reader counts its calls in `reads` before handing over the bytes. The reader
    // holds `this`, so it may be called only while the fixture lives. The bytes need not be a
    // valid picture; the size is given as 2 by 1 regardless.
    PictureData countingReads(std::string bytes) {
        return std::make_shared<Picture>(
            Picture{"com.counted", {2, 1}, true, [this, bytes] { return ++reads, bytes; }});
    }

    // Declared before the canvas, which is constructed with it. The fonts belong to the driver, so
    // tests that measure kept shapes make their own instead.
    SdlFonts& fonts = Driver::fonts();
    Canvas canvas{fonts, 960, 640};
    const PictureData redBlue = pictureFromFile("redBlue", kRedBluePng);
    int reads = 0;
};

TEST_F(Rendering, SpareRoomShowsTheOverhangAndThenBlack) {
    // The scale is the smaller of 480/960 and 360/640, so 0.5. At that scale 360 pixels are 720
    // units, 80 more than the layout's 640, and half of them lie above it: the view starts at -40.
    EXPECT_EQ(Canvas(fonts, 480, 360).view(), (Rect{0, -40, 960, 720}));
    Canvas wide(fonts, 800, 320);
    // At a scale of 0.5, 800 pixels would be 1600 units, but the view stops at 1280. Those take
    // 640 pixels, which leaves 80 black ones on either side.
    EXPECT_EQ(wide.view(), (Rect{-160, 0, 1280, 640}));
    // The red half spans -1000 to 4000, more than the view, so the black at the sides comes from
    // the view's limit and not from the picture's edge.
    wide.draw({shown(redBlue, {.a = 5000, .d = 5000, .tx = -1000, .ty = -1000})});
    // The pixels on both sides of each border: the view covers 80 to 719, and 79 and 720 are the
    // first black ones.
    for (const auto& [x, colour] : {std::pair{79, kBlack}, {80, kRed}, {719, kRed}, {720, kBlack}}) {
        EXPECT_EQ(wide.pixel(x, 100), colour) << x;
    }
}

TEST_F(Rendering, MirrorsAndTurns) {
    // Scale across, degrees, then a point in the red half and one in the blue half. Unturned, red
    // spans 100 to 140 and blue 140 to 180; a negative scale mirrors them to the left of the
    // anchor at 100. A quarter turn sends the picture's x axis down, or up when mirrored.
    const std::tuple<double, double, Point, Point> cases[] = {
        {40, 0, {110, 120}, {170, 120}},
        {-40, 0, {90, 120}, {30, 120}},
        {40, 90, {80, 110}, {80, 170}},
        {-40, 90, {80, 90}, {80, 30}},
    };
    for (const auto& [scaleX, degrees, red, blue] : cases) {
        canvas.draw({shown(redBlue, Transform::placing({100, 100}, scaleX, 40, degrees, {}))});
        // Keeps the top bit of each channel, so a channel counts as lit from 128 and smoothing
        // near the halves does not matter.
        const auto channelsAt = [&](Point at) { return canvas.pixel(at.x, at.y) & 0x808080; };
        EXPECT_EQ(channelsAt(red), 0x800000u) << scaleX << " " << degrees;
        EXPECT_EQ(channelsAt(blue), 0x000080u) << scaleX << " " << degrees;
    }
}

TEST_F(Rendering, ClipsAndFades) {
    // The picture is 200 by 100 units and its blue half starts at 100, so the clip from 160 to 180
    // shows blue alone.
    DrawCommand faded = shown(redBlue, {.a = 100, .d = 100});
    faded.clip = {160, 0, 20, 20};
    faded.alpha = 0.5;
    canvas.draw({filled(kWhite), faded});
    // Half of blue over half of white is 0x8080FF. The clip includes its first column, 160, and
    // its last row, 19; the two checks that follow are one pixel outside.
    EXPECT_PRED2(isAbout, canvas.pixel(160, 19), 0x8080FF);
    EXPECT_EQ(canvas.pixel(159, 19), kWhite);
    EXPECT_EQ(canvas.pixel(160, 20), kWhite);

    faded.alpha = 1;
    // This frame has no ground of its own, so what lies outside the clip must be black and not the
    // white of the frame before.
    canvas.draw({faded});
    EXPECT_EQ(canvas.pixel(160, 19), kBlue);
    EXPECT_EQ(canvas.pixel(159, 19), kBlack);
}

TEST_F(Rendering, TilesMeetWithoutGapOrOverlapAtAnyScale) {
    Canvas odd(fonts, kOddWidth, kOddHeight);
    const PictureData grey = pictureFromFile("grey", kGreyJpeg);
    DrawList tiles;
    for (int index = 0; index < 100; ++index) {
        // A tile is 2 × 4.85 = 9.7 units wide and the next starts just there. At this canvas's
        // scale of about 1.157 that is some 11.2 pixels, so the joints fall at changing places
        // within a pixel. A hundred tiles reach 970 units, past the right edge.
        tiles.push_back(shown(grey, {.a = 4.85, .d = 50, .tx = 9.7 * index}));
        tiles.back().alpha = 0.5;
    }
    odd.draw(tiles);
    for (int x = 0; x < kOddWidth; ++x) {
        // Half of the grey over black gives 0x40 a channel. A pixel covered twice would be about
        // 0x60, and one in a gap would be black.
        ASSERT_PRED2(isAbout, odd.pixel(x, 20), 0x404040) << x;
    }
}

// The picture's clear half is black beneath its zero alpha. If smoothing mixed the colours without
// weighing them by alpha, that black would show as a grey line on the white ground; done rightly,
// the whole row stays white, both upright and turned.
TEST_F(Rendering, SmoothEdgesHaveNoDarkFringe) {
    const PictureData whiteClear = pictureFromFile("whiteClear", kWhiteClearPng);
    for (const double degrees : {0, 10}) {
        canvas.draw({filled(kWhite), shown(whiteClear, Transform::placing({50, 0}, 50, 100, degrees, {}))});
        for (int x = 0; x < 200; ++x) {
            ASSERT_PRED2(isAbout, canvas.pixel(x, 50), kWhite) << x << " at " << degrees;
        }
    }
}

TEST_F(Rendering, APartOfALargeTurnedPictureComesOutAsInTheWhole) {
    DrawCommand faded = shown(redBlue, Transform::placing({300, 200}, 200, 300, -20, {}));
    faded.alpha = 0.5;
    // The last picture is half transparent, so a part that was painted over its old pixels instead
    // of a cleared ground would blend twice and differ from the whole.
    const DrawList frame{filled(kWhite),
                         shown(redBlue, Transform::placing({480, 320}, 300, 600, 33, {1, 0.5})), faded};
    for (const Drawing drawing : {Drawing::software, Drawing::accelerated}) {
        Canvas whole(fonts, kOddWidth, kOddHeight, drawing), parts(fonts, kOddWidth, kOddHeight, drawing);
        whole.draw(frame);
        parts.draw(frame);
        // Redraws strips 19 units wide, 37 apart, with fractional edges: 0.3 to 19.3, 37.3 to 56.3
        // and so on. The pixels between keep the first drawing, so each strip's border is compared
        // too.
        for (double x = 0; x < 960; x += 37) {
            FrameChanges column;
            column.shapes.add({x + 0.3, 0, 19, 640});
            parts.draw(frame, column);
        }
        const auto difference = firstDifference(parts, whole, kOddWidth, kOddHeight);
        // The message reads `difference` only when the expectation fails, that is, when it holds a
        // point.
        EXPECT_FALSE(difference) << "at " << difference->x << ", " << difference->y << " on "
                                 << name(drawing);
    }
}

/// A glyph whose bounds are its em box, without room for the outline, which the renderer must not rely on.
DrawCommand glyphWithoutRoom(int size, const Transform& transform = {}) {
    // The pen stands at the left of the box, one size below its top. For size 80 the box runs from
    // 100 to 180 across and from 100 to 188 down.
    const auto text = std::make_shared<TextBlock>(
        TextBlock{{{U"棠", {100, 100.0 + size}, size, kRed}}, {100, 100, 1.0 * size, 1.1 * size}});
    return {.text = text, .area = text->bounds, .transform = transform, .clip = kLayout};
}

/// The window of an accelerated renderer forgets its picture whenever it has shown it, and SDL may lose the
/// textures of any renderer that has a device.
class RenderingOnGpu : public Rendering {
protected:
    // The last command is the one that the tests move; the turned picture beneath it is what a
    // partial frame would leave out.
    const DrawList frame{filled(kWhite), shown(redBlue, Transform::placing({480, 320}, 300, 200, 33, {})),
                         shown(redBlue, {.a = 50, .d = 100, .tx = 100, .ty = 50})};
};

TEST_F(RenderingOnGpu, ANewSizeIsDrawnWhole) {
    struct Output {
        int width, height;
    };
    constexpr Output kOdd{kOddWidth, kOddHeight}, kLayoutSize{960, 640};
    // Once growing and once shrinking. The canvas starts at the odd size, so the first resize is a
    // change in one case and none in the other.
    for (const auto& [first, next] : {std::pair{kLayoutSize, kOdd}, {kOdd, kLayoutSize}}) {
        Canvas resized(fonts, kOddWidth, kOddHeight, Drawing::accelerated);
        resized.resize(first.width, first.height);
        resized.draw(frame);
        resized.resize(next.width, next.height);
        // The changes are empty, which would mean that nothing needs drawing; after a resize the
        // frame must be drawn whole all the same.
        resized.draw(frame, FrameChanges{});
        Canvas fresh(fonts, next.width, next.height, Drawing::accelerated);
        fresh.draw(frame);
        const auto difference = firstDifference(resized, fresh, next.width, next.height);
        EXPECT_FALSE(difference) << "from " << first.width << " to " << next.width << ", at " << difference->x
                                 << ", " << difference->y;
    }
}

TEST_F(RenderingOnGpu, ALostDeviceIsFollowedByAWholeFrame) {
    // Hides the fixture's canvas of the same name, so that both canvases here are accelerated and
    // of the odd size.
    Canvas canvas(fonts, kOddWidth, kOddHeight, Drawing::accelerated),
        fresh(fonts, kOddWidth, kOddHeight, Drawing::accelerated);
    canvas.draw(frame);
    canvas.dropTextures();
    DrawList moved = frame;
    moved.back().transform.tx += 10;
    FrameChanges changed;
    // The picture's old and new places both count as changed. They don't cover the whole frame, so
    // the rest matches only if the canvas makes up for the dropped textures by drawing everything.
    changed.add(frame.back());
    changed.add(moved.back());
    canvas.draw(moved, changed);
    fresh.draw(moved);
    const auto difference = firstDifference(canvas, fresh, kOddWidth, kOddHeight);
    EXPECT_FALSE(difference) << "at " << difference->x << ", " << difference->y;
}

TEST_F(Rendering, RedrawingWhereATextWasClearsAllOfItsOutline) {
    const Transform turned = Transform::placing({}, 1, 1, 10, {});
    // Outlines of 3 and 4 pixels, at the layout's scale and at odd ones, and a text that is warped.
    for (const auto& [size, width, height, transform] : {std::tuple{40, 960, 640, Transform{}},
                                                         {80, 960, 640, Transform{}},
                                                         {100, 739, 493, Transform{}},
                                                         {60, 1315, 876, Transform{}},
                                                         {80, 960, 640, turned}}) {
        Canvas kept(fonts, width, height), ground(fonts, width, height);
        // The box leaves no room for the outline, so clearing the box alone would leave a ring of
        // dark pixels on the white ground.
        const DrawCommand label = glyphWithoutRoom(size, transform);
        ground.draw({filled(kWhite)});
        // Beyond the first few changed texts, a text counts by its box alone.
        for (const std::size_t before : {std::size_t{0}, FrameChanges::kMostTexts}) {
            kept.draw({filled(kWhite), label});
            // Makes sure that the label shows before it is removed; otherwise an empty drawing
            // would pass the comparison below.
            ASSERT_TRUE(firstDifference(kept, ground, width, height)) << size;
            FrameChanges removed;
            for (std::size_t i = 0; i < before; ++i) {
                // Small texts well to the right of the label, at 800. With kMostTexts of them
                // added first, the label is one text too many and is known by its box.
                removed.add(glyphWithoutRoom(10, {.tx = 700}));
            }
            removed.add(label);
            // The label is no longer in the list, so `removed` is all that tells the canvas where
            // to clear.
            kept.draw({filled(kWhite)}, removed);
            EXPECT_FALSE(firstDifference(kept, ground, width, height))
                << size << " at " << width << " after " << before << " texts";
        }
    }
}

TEST_F(Rendering, ATextIsRedrawnWhereOnlyItsOutlineMeetsAChange) {
    const DrawCommand label = glyphWithoutRoom(80);
    const DrawList frame{filled(kWhite), label};
    Canvas kept(fonts, 960, 640), whole(fonts, 960, 640);
    kept.draw(frame);
    whole.draw(frame);
    // Just beyond the box on each side, and beyond the margin that the renderer adds to a change.
    FrameChanges slivers;
    // The box is 100 to 180 by 100 to 188, and each strip keeps 3 units away from it: the left one
    // ends at 97, the right one starts at 183. The strips are cleared to white first, so a text
    // chosen by its box alone would lose the outline in them.
    for (const Rect& sliver :
         {Rect{95, 100, 2, 88}, {183, 100, 2, 88}, {100, 95, 80, 2}, {100, 191, 80, 2}}) {
        slivers.shapes.add(sliver);
    }
    kept.draw(frame, slivers);
    EXPECT_FALSE(firstDifference(kept, whole, 960, 640));
}

TEST_F(Rendering, AbsurdGeometryIsHarmless) {
    const auto text = std::make_shared<TextBlock>(TextBlock{{{U"棠", {0, 20}, 20, kWhite}}, {0, 0, 20, 24}});
    // Zero, tiny, huge, infinite and undefined numbers, each in the scale, in one factor of the
    // matrix, and in the shift. The loop expects no picture, just that drawing returns without a
    // crash or a report from ASan.
    for (const double odd : {0.0, 1e-30, 1e9, -1e9, 1e300, double(INFINITY), double(NAN)}) {
        for (const Transform& transform : {Transform{.a = odd, .d = odd}, Transform{.a = odd},
                                           Transform{.b = odd}, Transform{.tx = odd}}) {
            DrawCommand fill = filled(kRed);
            fill.transform = transform;
            canvas.draw({fill,
                         shown(redBlue, transform),
                         {.text = text, .area = text->bounds, .transform = transform, .clip = kLayout}});
        }
    }
    // Huge but still meaningful: the picture spans -1.9e9 to 0.1e9 and turns blue at -0.9e9, so
    // the middle of the screen must be blue. It also shows that the canvas still draws after the
    // loop.
    canvas.draw({shown(redBlue, {.a = 1e9, .d = 1e9, .tx = -1.9e9})});
    EXPECT_EQ(canvas.pixel(480, 320), kBlue);
}

TEST_F(Rendering, APictureIsDecodedOnceAndOnlyWhenItShows) {
    const PictureData picture = countingReads(kRedBluePng);
    // Shifted by 2000 units, the picture lies outside the view, so its bytes must not be read.
    canvas.draw({shown(picture, {.tx = 2000})});
    EXPECT_EQ(reads, 0);
    // Two sizes in one frame, an empty frame, then a slanted drawing: the single read must serve
    // them all.
    canvas.draw({shown(picture, {}), shown(picture, {.a = 5})});
    canvas.draw({});
    canvas.draw({shown(picture, {.b = 1})});
    EXPECT_EQ(reads, 1);
}

TEST_F(Rendering, WhatIsLongUnusedMakesRoom) {
    const PictureData old = countingReads(kRedBluePng);
    canvas.draw({shown(old, {})});
    // Each size is a copy of 2.3 MB.
    for (int height = 600; height < 625; ++height) {
        // 960 by 600 pixels of 4 bytes are 2.3 MB, and 25 heights come to nearly 59 MB, enough to
        // push out the small picture that is no longer drawn. Drawing it again then needs a second
        // read.
        canvas.draw({shown(redBlue, {.a = 480, .d = 1.0 * height})});
    }
    canvas.draw({shown(old, {})});
    EXPECT_EQ(reads, 2);
}

TEST_F(Rendering, ADamagedPictureIsReportedOnceAndLeavesNoStaleFrame) {
    CapturedLog log;
    const PictureData damaged = countingReads("rubbish");
    canvas.draw({filled(kWhite)});
    canvas.draw({shown(damaged, {.a = 480, .d = 640})});
    // Black rather than the white of the frame before: a picture that fails to decode must not
    // keep its frame from being shown.
    EXPECT_EQ(canvas.pixel(10, 10), kBlack);
    canvas.draw({shown(damaged, {.b = 1})});
    EXPECT_EQ(log.lines, std::vector<std::string>{"the picture com.counted cannot be decoded"});
}

TEST_F(Rendering, TextIsSharpAndOutlinedAtTheOutputsResolution) {
    // The canvas has two pixels to a unit, so the box, moved to 100, covers rows 200 to 247.
    // Column 220 runs down through the middle of the horizontal stroke.
    const auto dash = std::make_shared<TextBlock>(TextBlock{{{U"一", {0, 20}, 20, kWhite}}, {0, 0, 20, 24}});
    Canvas large(fonts, 1920, 1280);
    large.draw({filled(kRed),
                {.text = dash, .area = dash->bounds, .transform = {.tx = 100, .ty = 100}, .clip = kLayout}});
    // Between the red ground and the dark outline, red and nothing else fades; the ink's edge fades into
    // the outline, where the ground would show through as pink.
    const auto isSmoothing = [](Colour colour) {
        // Red falling towards the outline, as in 0x8B0606 halfway. A mix of outline and ink is
        // greyish, such as 0x8B8585, and gets no letter.
        return (colour >> 16 & 0xFF) > 0x30 && (colour >> 16 & 0xFF) < 0xE0 && (colour & 0xFFFF) <= 0x1010;
    };
    const auto isPink = [](Colour colour) {
        return (colour >> 16 & 0xFF) > 0xE0 && (colour & 0xFF) > 0x30 && (colour & 0xFF) < 0xD0;
    };
    std::string column;
    for (int y = 200; y < 250; ++y) {
        const Colour seen = large.pixel(220, y);
        for (const auto& [letter, colour] : {std::pair{'g', kRed}, {'o', kOutline}, {'i', kWhite}}) {
            // A letter is added when it differs from the last one, so a run of equal pixels counts
            // once however thick it is. Pink is added without that check, as a single one spoils
            // the result.
            if (isAbout(seen, colour) && !column.ends_with(letter)) column += letter;
        }
        if (isSmoothing(seen) && !column.ends_with('s')) column += 's';
        if (isPink(seen)) column += 'p';
    }
    EXPECT_EQ(column, "gsoiosg") << "ground, smoothing, outline and ink, from top to bottom";
}

TEST_F(Rendering, WhatTheLabelFontLacksComesFromTheSystemsFacesOrShowsAsTheReplacementMark) {
    EXPECT_EQ(fonts.advance(U"棠"), 1);
    // Three people and two joiners, five code points that must come out as one picture.
    const GlyphShape& family = fonts.shape(U"👨\u200D👩\u200D👧", 20);
    EXPECT_FALSE(family.colours.empty()) << "in the colour emoji face";
    EXPECT_NEAR(family.height, 20 * 1.2 + 2 * 2, 1) << "scaled to the line height, with room for the outline";
    const double emoji = fonts.advance(U"😀");
    EXPECT_GT(emoji, 0.9);
    for (const std::u32string_view oneGlyph : {U"👨\u200D👩\u200D👧", U"1\uFE0F\u20E3"}) {
        EXPECT_EQ(fonts.advance(oneGlyph), emoji) << "shaped into one glyph";
    }

    const GlyphShape mark = fonts.shape(U"\uFFFD", 20);
    const GlyphShape rare = fonts.shape(U"\U00030EDE", 20);
    // A rare ideograph must have a shape of its own: neither the replacement mark, nor in colour,
    // nor blank.
    EXPECT_NE(rare.ink, mark.ink);
    EXPECT_TRUE(rare.colours.empty());
    EXPECT_LT(std::ranges::count(rare.ink, 0), std::ssize(rare.ink));
    EXPECT_EQ(fonts.shape(U"\U0010FFFD", 20).ink, mark.ink) << "which no face has";
    EXPECT_EQ(fonts.advance(U"\U0010FFFD"), fonts.advance(U"\uFFFD"));
    EXPECT_THROW(SdlFonts("no font"), std::runtime_error);
}

TEST_F(Rendering, AJoinerJoinsOnlyAfterAnEmojiSoWhatItFollowsDrawsAsItself) {
    for (const std::u32string_view text : {U"中\u200D😀", U"A\u200D😀"}) {
        StyledText styled;
        for (const char32_t character : text) {
            styled.push_back({character, 20, kWhite});
        }
        const TextBlock laidOut = layOutText(styled, {.box = {200, 40}}, fonts);
        // Three code points make two glyphs: the joiner gets none and does not tie the emoji to
        // the letter before it.
        ASSERT_EQ(laidOut.glyphs.size(), 2u) << Utf8::encode(text);
        EXPECT_EQ(fonts.shape(laidOut.glyphs[0].cluster, 20).ink, fonts.shape(text.substr(0, 1), 20).ink);
        EXPECT_FALSE(fonts.shape(laidOut.glyphs[1].cluster, 20).colours.empty())
            << "in the colour emoji face";
    }
}

TEST_F(Rendering, DefaultIgnorablesDrawNothing) {
    const GlyphShape plain = fonts.shape(U"棠", 20);
    for (const char32_t ignorable : {U'\u200D', U'\uFE0F', U'\uFE00', U'\u200B', U'\u2060', U'\U000E0041'}) {
        // The braces list two characters, an ideograph and the ignorable. Together they must give
        // the same ink and the same advance of one em as the ideograph alone.
        const std::u32string marked{U'棠', ignorable};
        EXPECT_EQ(fonts.shape(marked, 20).ink, plain.ink) << std::hex << static_cast<int>(ignorable);
        EXPECT_EQ(fonts.advance(marked), 1) << std::hex << static_cast<int>(ignorable);
    }
}

/// The pixels, from the pen, that `shape` inks at least half.
std::set<std::pair<int, int>> inkedPixels(const GlyphShape& shape) {
    std::set<std::pair<int, int>> inked;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // Adding left and top counts from the pen instead of the bitmap's corner, so shapes
            // with bitmaps of different sizes can be compared pixel by pixel.
            if (shape.ink[y * shape.width + x] >= 128) inked.emplace(shape.left + x, shape.top + y);
        }
    }
    return inked;
}

/// The share of `part` that `whole` holds too.
double shareIn(const std::set<std::pair<int, int>>& part, const std::set<std::pair<int, int>>& whole) {
    // An empty `part` gives 0/0, which is NaN and fails any EXPECT_GT, so a blank shape cannot
    // pass.
    return static_cast<double>(
               std::ranges::count_if(part, [&](auto pixel) { return whole.contains(pixel); })) /
           static_cast<double>(part.size());
}

TEST_F(Rendering, ALetterWithAJoinedAccentIsDrawnWithBoth) {
    const auto letter = inkedPixels(fonts.shape(U"e", 40));
    std::set<std::pair<int, int>> accent;
    // What the accented letter has beyond the plain one is the accent. The sets are sorted, as
    // set_difference requires.
    std::ranges::set_difference(inkedPixels(fonts.shape(U"\u00E9", 40)), letter,
                                std::inserter(accent, accent.end()));
    ASSERT_GT(accent.size(), 20u);
    const auto decomposed = inkedPixels(fonts.shape(U"e\u0301", 40));
    // The shares stay below 1 because a face may place a joined accent, or smooth an edge, a
    // little differently than in the ready-made letter.
    EXPECT_GT(shareIn(letter, decomposed), 0.9) << "the letter";
    EXPECT_GT(shareIn(accent, decomposed), 0.8) << "and its accent";
}

TEST_F(Rendering, AnEmojiKeepsItsOwnColoursInsideTheOutline) {
    constexpr int kSize = 100, kLeft = 100, kBaselineY = 200;
    // The text's colour is white, yet the disc must come out yellow.
    const auto disc =
        std::make_shared<TextBlock>(TextBlock{{{U"🟡", {kLeft, kBaselineY}, kSize, kWhite}},
                                              {kLeft, kBaselineY - kSize, 1.2 * kSize, 1.2 * kSize}});
    canvas.draw({filled(kRed), {.text = disc, .area = disc->bounds, .clip = kLayout}});
    const auto isYellow = [](Colour colour) {
        return (colour >> 16 & 0xFF) > 200 && (colour >> 8 & 0xFF) > 150 && (colour & 0xFF) < 120;
    };
    // Starts inside out, so that the first yellow pixel sets all four sides. With none found,
    // right - left is negative and the assertion below stops the test.
    int left = 960, top = 640, right = 0, bottom = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (!isYellow(canvas.pixel(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GT(right - left, kSize / 2);
    // A disc leaves the corners of its bounding box free, by about 0.4 of its radius, which is
    // more than the outline's width. A filled square there would fail.
    EXPECT_TRUE(isAbout(canvas.pixel(left, top), kRed)) << "the corner of a disc is not inked";
    std::string row;
    for (int x = left - 20; x < right + 20; ++x) {
        const Colour seen = canvas.pixel(x, (top + bottom) / 2);
        const char letter = isYellow(seen)            ? 'c'
                            : isAbout(seen, kOutline) ? 'o'
                            : isAbout(seen, kRed)     ? 'g'
                                                      : 0;
        // Mixed pixels get 0 and are skipped, and repeats are dropped, so the row reads as the
        // order of its bands.
        if (letter && !row.ends_with(letter)) row += letter;
    }
    EXPECT_EQ(row, "gocog") << "ground, outline and the emoji's colour, across its middle";
}

TEST_F(Rendering, PresentationSelectorsAskForATextOrAColourFace) {
    // U+FE0E asks for text and U+FE0F for colour. Without either the two differ: the face comes in
    // colour, the heart as text.
    for (const auto& [cluster, isColour] : {std::pair{std::u32string_view(U"😀"), true},
                                            {U"😀\uFE0E", false},
                                            {U"❤", false},
                                            {U"❤\uFE0F", true}}) {
        const GlyphShape& shape = fonts.shape(cluster, 20);
        EXPECT_EQ(!shape.colours.empty(), isColour) << Utf8::encode(cluster);
        EXPECT_GT(inkedPixels(shape).size(), 20u) << Utf8::encode(cluster);
    }
}

TEST_F(Rendering, TheSystemsFacesComeInTheOrderForChineseSansSerifText) {
    SystemFaces faces;
    std::vector<std::string> families;
    for (const SystemFaces::Location& location : faces.having(U"棠")) {
        // A family's styles come together.
        if (families.empty() || families.back() != location.family) families.push_back(location.family);
    }
    // Of the faces that the build installs, Simplified Chinese sans-serif ones come first.
    ASSERT_GE(families.size(), 2u);
    EXPECT_EQ(families[0], "Noto Sans CJK SC");
    EXPECT_EQ(families[1], "WenQuanYi Micro Hei");
}

/// Fonts that only the windows of one test draw with.
SdlFonts ownFonts() {
    return SdlFonts(
        Package::open(Driver::packageFolder() + "Main" + std::string(Package::kExtension))->font());
}

TEST_F(Rendering, ShapesAreKeptForWhatTheWindowsThatDrawThemShow) {
    // Fonts of its own, so that neither the fixture's canvas nor other tests add to the bytes
    // counted.
    SdlFonts own = ownFonts();
    const auto keptAfterAFlood = [&] {
        // Shapes 4000 ideographs, more than the windows here have room for, so that what is kept
        // settles at the budget.
        for (char32_t ideograph = U'一'; ideograph < U'一' + 4000; ++ideograph) {
            own.shape(std::u32string(1, ideograph), 20);
        }
        return own.shapeBytes();
    };
    const std::size_t small = [&] {
        // The window lives until the lambda returns, so the bytes are read while it still counts;
        // then it goes, and the count must fall to 0.
        const Canvas window(own, 240, 160);
        return keptAfterAFlood();
    }();
    EXPECT_EQ(own.shapeBytes(), 0u) << "once no window draws with them";
    // 480 × 320 is four times 240 × 160. With the second window beside the shrunken first the
    // budget is 1 + 4 = 5 times the small one.
    Canvas window(own, 480, 320, Drawing::accelerated);
    const auto keptInSmallWindows = [&] { return static_cast<double>(keptAfterAFlood()) / small; };
    EXPECT_NEAR(keptInSmallWindows(), 4, 0.1) << "four times the pixels";
    window.resize(240, 160);
    window.draw({filled(kWhite)});
    EXPECT_LE(own.shapeBytes(), small) << "as the window shrinks";
    EXPECT_NEAR(keptInSmallWindows(), 1, 0.1) << "and for what it still shows";
    {
        const Canvas second(own, 480, 320);
        EXPECT_NEAR(keptInSmallWindows(), 5, 0.1) << "for both windows";
    }
    EXPECT_LE(own.shapeBytes(), small) << "once the second goes";
    window.resize(480, 320);
    window.draw({filled(kWhite)});
    EXPECT_NEAR(keptInSmallWindows(), 4, 0.1) << "as the first grows again";
}

/// Distinct emoji of the colour face, each a cluster of its own.
std::vector<char32_t> colourEmoji(SdlFonts& fonts, int size) {
    std::vector<char32_t> found;
    for (char32_t emoji = 0x1F300; emoji <= 0x1FAFF; ++emoji) {
        // Skin tones join the emoji before them.
        const bool isSkinTone = emoji >= 0x1F3FB && emoji <= 0x1F3FF;
        // A shape with colours comes from a colour face. Asking for each shape also fills the
        // cache of `fonts`, which is why the tests count bytes in fonts of their own.
        if (!isSkinTone && !fonts.shape(std::u32string(1, emoji), size).colours.empty())
            found.push_back(emoji);
    }
    return found;
}

/// What fills the layout of `emoji` at `size`, from the first.
DrawCommand screenOf(std::span<const char32_t> emoji, int size, Fonts& fonts) {
    StyledText styled;
    for (const char32_t character : emoji) {
        styled.push_back({character, size, kWhite});
    }
    // The layout cuts off what does not fit in 960 by 640, so the number of glyphs tells how many
    // emoji one screen takes.
    const auto text = std::make_shared<TextBlock>(layOutText(styled, {.box = {960, 640}}, fonts));
    return {.text = text, .area = text->bounds, .clip = kLayout};
}

TEST_F(Rendering, TwoScreensOfDistinctEmojiAtTheLayoutsSizeAreKept) {
    // The colour face has emoji enough for two screens at this size.
    constexpr int kSize = 28;
    const std::vector<char32_t> emoji = colourEmoji(fonts, kSize);
    const DrawCommand first = screenOf(emoji, kSize, fonts);
    // Starts after the emoji that the first screen used, so the two screens share no shape and
    // their bytes can be added up.
    const DrawCommand second = screenOf(std::span(emoji).subspan(first.text->glyphs.size()), kSize, fonts);
    ASSERT_TRUE(second.text->cutOff) << "there are emoji enough to fill both";

    SdlFonts own = ownFonts();
    // The window closes with the lambda and its shapes go with it, so the second screen is
    // measured from nothing.
    const std::size_t firstAlone = [&] {
        Canvas window(own, 960, 640);
        window.draw({first});
        return own.shapeBytes();
    }();
    Canvas window(own, 960, 640);
    window.draw({second});
    const std::size_t secondAlone = own.shapeBytes();
    window.draw({first});
    // Only what is beyond the budget makes room, so either screen is drawn again from what is kept.
    EXPECT_EQ(own.shapeBytes(), firstAlone + secondAlone) << "no shape of the second made room for the first";
}

TEST_F(Rendering, TheShapeCacheTellsWhatItsShapesTake) {
    constexpr int kSize = 28;
    constexpr Size kScreen{960, 640};
    const std::vector<char32_t> emoji = colourEmoji(fonts, kSize);
    SdlFonts own = ownFonts();
    // Stands in for a canvas that opens: from no output to a full screen. No canvas is made, as
    // its own memory would blur the heap's count.
    own.outputResized({}, kScreen);
    for (const char32_t each : emoji) {
        own.shape(std::u32string(1, each), kSize);
    }
    // Once no output draws with them, the cache lets all its shapes go, and the heap shows what they took.
    const std::size_t told = own.shapeBytes(), held = __sanitizer_get_current_allocated_bytes();
    own.outputResized(kScreen, {});
    ASSERT_EQ(own.shapeBytes(), 0u);
    // The two readings of the heap enclose just the release of the shapes, so their difference is
    // what the cache held.
    const std::size_t freed = held - __sanitizer_get_current_allocated_bytes();
    EXPECT_LE(told, freed) << "what it frees once no output draws with it";
    EXPECT_GT(static_cast<double>(told), 0.95 * static_cast<double>(freed))
        << "of which all but a little for each shape's keeping is the shapes";
}

}  // namespace
