/*
 * Checks how labels and input fields lay out, colour and edit text, with Chinese, emoji and
 * combining marks as the hard cases. Labels come from `label` and are read back from their
 * laid-out block as lines, colours or pen positions. Fields are put on the stage by
 * `focusedInput`, driven with taps, keys and typed text, and compared by the text they then hold.
 * Expected positions are summed from font advances by `widthOf`, or rest on a Chinese character
 * being as wide as the size, 20. Tests that loop over fields remove each one before the next is
 * added at the same place.
 */
#include <gmock/gmock.h>

#include "platform/display/TextLayout.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/SdlFonts.h"
#include "support/Driver.h"
#include "toolkit/Func.h"
#include "toolkit/text/FuncText.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TextTest : public testing::Test, public Driver {
protected:
    static Label label(const std::string& text, double width = 900, double height = 200) {
        return FuncText::getTextField({0, 0, width, height}, text, kWhite, kSize);
    }

    // Opens a new line whenever `pen.y` changes. A blank line has no glyph, so "一\n\n二" gives two
    // entries, not three. The starting baseline must differ from that of the first glyph, or
    // `lines.back()` would be called on an empty vector.
    static std::vector<std::string> linesOf(const Label& text) {
        std::vector<std::string> lines;
        double baseline = -1;
        for (const auto& glyph : text->block()->glyphs) {
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
            lines.back() += Utf8::encode(glyph.cluster);
        }
        return lines;
    }

    /// The characters that have `colour`.
    static std::string coloured(const Label& text, Colour colour) {
        std::u32string found;
        for (const StyledCharacter& styled : text->styledText()) {
            if (styled.colour == colour) found += styled.character;
        }
        return Utf8::encode(found);
    }

    /// How far these clusters reach at the labels' size.
    static double widthOf(const std::vector<std::u32string>& clusters) {
        double width = 0;
        for (const std::u32string& cluster : clusters) {
            width += fonts().advance(cluster) * kSize;
        }
        return width;
    }

    static constexpr int kSize = 20;

    // The tap beyond the text gives the field focus, and the callers count on the caret then
    // standing at the end of the text.
    InputSc& focusedInput(const std::string& text, int maxCharacters) {
        InputSc& field = stage().add(FuncInput::getInput({0, 0, 400, 40}, text, kWhite, kSize, maxCharacters,
                                                         FuncInput::OnFocus::Keep));
        tapAt({390, 20});
        return field;
    }
};

TEST_F(TextTest, LinesBreakAsChineseIsSet) {
    // A width of 80 holds four characters of 20, but a comma may not begin a line, so 福 goes down
    // with it.
    EXPECT_THAT(linesOf(label("小主万福，请安", 80)), ElementsAre("小主万", "福，请安"));
    EXPECT_THAT(linesOf(label("获得银币12345", 110)), ElementsAre("获得银币", "12345"));
    EXPECT_THAT(linesOf(label("一\n\n二")), ElementsAre("一", "二"));
    EXPECT_THAT(linesOf(label("一二", 1)), ElementsAre("一", "二"));
    // The literal is in two parts because "b" would otherwise be read as one more hex digit of the
    // escape. The byte 0xFF is not UTF-8 and comes out as U+FFFD.
    EXPECT_EQ(label("a\xFF"
                    "b")
                  ->text(),
              "a�b");

    // Two characters fit across and two lines fit down, so the fifth character is left out and the
    // block reports it.
    const Label tooLong = label("一二三四五", 40, 50);
    EXPECT_THAT(linesOf(tooLong), ElementsAre("一二", "三四"));
    EXPECT_TRUE(tooLong->block()->cutOff);
}

// A closing mark takes the character before it down to its line ("7。"), and an opening bracket
// goes down with what follows it ("(67"). In the first case nine characters of 20 would need 180,
// yet the final stop does not force a break at 175.
TEST_F(TextTest, LinesKeepMarksWithTheirTextAndNeverSplitACharacter) {
    const struct {
        const char* text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"常有宝石碎片上钩。", 175, {"常有宝石碎片上钩。"}},
        {"1234567。", 85, {"123456", "7。"}},
        {"12345(67", 63, {"12345", "(67"}},
        {"👍🏽👍🏽", 30, {"👍🏽", "👍🏽"}},
        {"🇨🇳🇯🇵\uFFFF", 30, {"🇨🇳", "🇯🇵", "\uFFFF"}},
        {"👩\u200D👧一", 30, {"👩\u200D👧", "一"}},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(linesOf(label(text, width)), lines) << text;
    }
}

TEST_F(TextTest, DefaultIgnorablesTakeNoRoom) {
    EXPECT_THAT(label("\u200B\u2060\uFEFF")->block()->glyphs, IsEmpty());
    const Label spaced = label("一\u200B\u2060二");
    ASSERT_THAT(linesOf(spaced), ElementsAre("一二"));
    EXPECT_NEAR(spaced->block()->glyphs[1].pen.x, 20, 0.1);
}

TEST_F(TextTest, AClusterWiderThanItsBoxIsDrawnWholeAndMarksTheTextCutOff) {
    const Label family = label("一👨\u200D👩\u200D👧", 22);
    EXPECT_THAT(linesOf(family), ElementsAre("一", "👨\u200D👩\u200D👧"));
    EXPECT_TRUE(family->block()->cutOff);
    // Wrapping alone does not count as cut off: each character is 20 wide and fits in 22.
    EXPECT_FALSE(label("一二", 22)->block()->cutOff);
}

TEST_F(TextTest, SpacesTakeRoomIgnorablesNoneAndSpacingGoesBetweenClusters) {
    const struct {
        const char* text;
        std::vector<std::u32string> takingRoom;
    } cases[] = {
        {"a b", {U"a", U" ", U"b"}},
        {"一\u00AD\u200B\u2060\uFEFF二", {U"一", U"二"}},
        {"👍🏽🇨🇳", {U"👍🏽", U"🇨🇳"}},
        {"e\u0301\u0323", {U"e\u0301\u0323"}},
    };
    constexpr int kSpacing = 3;
    for (const auto& [text, takingRoom] : cases) {
        const double width = widthOf(takingRoom);
        EXPECT_NEAR(lineWidth(Utf8::decode(text), kSize, fonts()), width, 0.01) << text;
        // The added bar is a probe: its pen stands where the text before it ends, after one
        // spacing for each cluster that takes room. "a b" has three of these, the space included,
        // so the bar stands 9 past the plain width.
        const Label spaced = label(text + std::string("|"));
        spaced->setLetterSpace(kSpacing);
        EXPECT_NEAR(spaced->block()->glyphs.back().pen.x, width + kSpacing * std::ssize(takingRoom), 0.01)
            << text;
    }
}

// The accents make 1 + 69 = 70 characters, cut into 32, 32 and 6. The family has 1 + 40 * 2 = 81,
// cut into 32, 32 and 17.
TEST_F(TextTest, AClusterOfAbsurdLengthIsCutEveryThirtyTwoCharacters) {
    std::string accents = "a", family = "👨";
    for (int i = 0; i < 69; ++i) {
        accents += "\u0301";
    }
    for (int i = 0; i < 40; ++i) {
        family += "\u200D👩";
    }
    for (const auto& [text, lengths] : {std::pair{accents, std::vector<std::size_t>{32, 32, 6}},
                                        std::pair{family, std::vector<std::size_t>{32, 32, 17}}}) {
        std::vector<std::size_t> drawn;
        const Label cut = label(text);
        for (const auto& glyph : cut->block()->glyphs) {
            drawn.push_back(glyph.cluster.size());
        }
        EXPECT_EQ(drawn, lengths);
    }
}

TEST_F(TextTest, AlignmentSpacingAndLeadingPlaceTheGlyphs) {
    const Label text = label("一二\n三", 100);
    text->setAlign(Align::Center).setLetterSpace(4).setLeading(6);
    const auto& glyphs = text->block()->glyphs;
    // No spacing follows the last glyph of a line: 20 + 4 + 20 = 44, and (100 - 44) / 2 = 28. The
    // second glyph then stands at 28 + 24 = 52, and the lone 三, set to the right, at 100 - 20 =
    // 80.
    EXPECT_NEAR(glyphs[0].pen.x, 28, 0.1);
    EXPECT_NEAR(glyphs[1].pen.x, 52, 0.1);
    EXPECT_NEAR(glyphs[2].pen.y - glyphs[0].pen.y, 30, 0.1);
    EXPECT_NEAR(text->setAlign(Align::Right).block()->glyphs[2].pen.x, 80, 0.1);
}

// A span runs from an opening brace to the next closing one, so in "{}{{棠}}" the second span holds
// "{棠" and the last brace stays as text. Braces around an eleventh or twelfth span are removed
// without colouring it. A stray closing brace is kept, an unmatched opening one dropped.
TEST_F(TextTest, BracesHighlightTenSpansAndSurviveAnyImbalance) {
    const std::array<const char*, 3> cases[] = {
        {"a{b}c{d}e", "abcde", "bd"}, {"{1}{2}{3}{4}{5}{6}{7}{8}{9}{0}{x}{y}", "1234567890xy", "1234567890"},
        {"}a{b", "}ab", ""},          {"{{{", "", ""},
        {"{}{{棠}}", "{棠}", "{棠"},
    };
    for (const auto& [marked, plain, highlighted] : cases) {
        const Label text = Func::highlight(label(marked), kGold);
        EXPECT_EQ(text->text(), plain);
        EXPECT_EQ(coloured(text, kGold), highlighted) << marked;
    }
}

TEST_F(TextTest, MarkersByTheThousandLeaveWhatIsNotASpan) {
    const std::string hostile(4000, '{');
    EXPECT_EQ(Func::highlight(label(hostile), kGold)->text(), "");
    // Unlike `highlight`, this call keeps unmatched opening markers. One brace pair is taken away,
    // which leaves 1999 opening braces, and the 2000 square brackets stay: 3999.
    const std::string unmatched = std::string(2000, '{') + "}" + std::string(2000, '[');
    EXPECT_EQ(Func::fmtTxtWithSquareBrackets4(label(unmatched), {Func::kBraces, {kRed}},
                                              {Func::kSquareBrackets, {kGreen}})
                  ->text()
                  .size(),
              3999u);
}

TEST_F(TextTest, TwoPairsKeepTheirColoursUntilTheTextOrItsColourIsSet) {
    const Label line = Func::fmtTxtWithSquareBrackets4(label("≮世≯『棠：』≯好≮『"), {{U'≮', U'≯'}, {kRed}},
                                                       {{U'『', U'』'}, {kGreen}});
    line->setLeading(4);
    EXPECT_EQ(line->text(), "世棠：≯好≮『");
    EXPECT_EQ(coloured(line, kRed), "世");
    EXPECT_EQ(coloured(line, kGreen), "棠：");
    // Setting the font colour replaces the colours of the spans, while setting the leading above
    // leaves them. The seven-digit value reads as `kWhite`.
    line->setFontColor(0xFFFFFFF);
    EXPECT_EQ(coloured(line, kWhite), line->text());
}

TEST_F(TextTest, TimesAndAmountsAreWrittenOut) {
    EXPECT_EQ(Func::fmtTimeHHMMSS(3725), "01:02:05");
    // Hours are not held to two digits, and a negative time reads as zero.
    EXPECT_EQ(Func::fmtTimeHHMMSS(360000), "100:00:00");
    EXPECT_EQ(Func::fmtTimeHHMMSS(-5), "00:00:00");
    // Fractions are dropped, not rounded: 19999 is 1.9999万 and shows as 1万.
    EXPECT_EQ(Func::getNumWan("9999.9"), "9999");
    EXPECT_EQ(Func::getNumWan(19999), "1万");
}

TEST_F(TextTest, AFieldEditsWholeCharactersWithinItsLimit) {
    InputSc& field = focusedInput("海棠", 5);
    // The line break is left out and takes none of the limit, so three of the typed characters
    // still fit.
    stage().textInput("依旧\n笑春风");
    EXPECT_EQ(field.text(), "海棠依旧笑");
    // Backspace leaves 海棠依旧, the two extended steps select 依旧, and cutting leaves 海棠. Pasting at
    // the start gives 依旧海棠 with the caret after 旧, so Delete takes 海.
    stage().keyDown(Key::Backspace);
    stage().keyDown(Key::Left, true);
    stage().keyDown(Key::Left, true);
    stage().keyDown(Key::Cut);
    stage().keyDown(Key::Home);
    stage().keyDown(Key::Paste);
    stage().keyDown(Key::Delete);
    EXPECT_EQ(field.text(), "依旧棠");

    // The boundary nearest to 22 is the one at 20, after the first character.
    tapAt({22, 20});
    stage().textInput("x");
    EXPECT_EQ(field.text(), "依x旧棠");
}

// Clusters are worked out again after each edit. In "🇨a🇳", deleting the letter joins the two
// halves into one flag, and the caret, which may not stand inside it, goes to its front.
TEST_F(TextTest, AFieldEditsByClusters) {
    const struct {
        std::vector<std::pair<Key, bool>> keys;
        const char* text;
        /// After `typed` and an "x".
        const char* typedAtCaret;
        const char* typed = "";
    } cases[] = {
        {{{Key::Backspace, false}}, "海👍🏽🇨🇳", "海👍🏽x"},
        {{{Key::Backspace, false}}, "海👨\u200D👩\u200D👧", "海x"},
        {{{Key::Left, false}, {Key::Left, false}, {Key::Right, false}},
         "海👍🏽🇨🇳",
         "海👍🏽x🇨🇳"},
        {{{Key::Home, false}, {Key::Delete, false}, {Key::Delete, false}}, "海👍🏽🇨🇳", "x🇨🇳"},
        {{{Key::Left, true}, {Key::Cut, false}, {Key::Home, false}, {Key::Paste, false}},
         "海👍🏽🇨🇳",
         "🇨🇳x海👍🏽"},
        {{{Key::Left, false}, {Key::Backspace, false}}, "🇨a🇳", "x🇨🇳"},
        {{{Key::Left, false}}, "👩👧", "👩\u200D👧x", "\u200D"},
    };
    for (const auto& [keys, text, typedAtCaret, typed] : cases) {
        InputSc& field = focusedInput(text, 25);
        for (const auto& [key, extendSelection] : keys) {
            stage().keyDown(key, extendSelection);
        }
        // Only the last case types something here: the joiner makes one cluster of the two emoji,
        // and the caret moves past it. An empty text changes nothing.
        stage().textInput(typed);
        stage().textInput("x");
        EXPECT_EQ(field.text(), typedAtCaret) << text;
        Func::rm(&field);
    }
}

TEST_F(TextTest, ATapPutsTheCaretBetweenClustersPastWhatTakesNoRoom) {
    const struct {
        const char* text;
        std::vector<std::u32string> before;
        std::u32string tapped;
        double across;
        const char* typedAtCaret;
    } cases[] = {
        {"海👍🏽🇨🇳", {U"海"}, U"👍🏽", 0.75, "海👍🏽x🇨🇳"},
        {"海👍🏽🇨🇳", {U"海", U"👍🏽"}, U"🇨🇳", 0.75, "海👍🏽🇨🇳x"},
        {"👍🏽棠", {U"👍🏽"}, U"棠", 0.25, "👍🏽x棠"},
        {"👨\u200D👩\u200D👧棠", {}, U"👨\u200D👩\u200D👧", 0.75, "👨\u200D👩\u200D👧x棠"},
        {"a\u200Bb", {U"a"}, U"b", 0.75, "a\u200Bbx"},
    };
    for (const auto& [text, before, tapped, across, typedAtCaret] : cases) {
        InputSc& field = focusedInput(text, 25);
        tapAt({widthOf(before) + widthOf({tapped}) * across, 20});
        stage().textInput("x");
        EXPECT_EQ(field.text(), typedAtCaret) << text;
        Func::rm(&field);
    }
}

TEST_F(TextTest, ATapInAScrolledFieldFindsTheCharacterShownUnderIt) {
    std::string text;
    for (int i = 0; i < 39; ++i) {
        text += "海";
    }
    InputSc& field = focusedInput(text + "风", 50);
    // Scrolled to its end, the field shows its last character just left of the caret at its right edge.
    tapAt({400 - widthOf({U"风"}), 20});
    // The forty characters are 800 wide in a field of 400. Without the scroll, a tap at 380 would
    // be taken for a place near the nineteenth character.
    stage().textInput("x");
    EXPECT_EQ(field.text(), text + "x风");
}

// 𠀀 counts as two units and a flag as four. Typing stops at the first cluster that does not fit,
// so in "abcd𠀀e" the "e" is left out although it alone would fit. Typed text that joins the held
// cluster is measured with it: the family would need 8 units, so the field keeps only 👩.
TEST_F(TextTest, AFieldsLimitCountsSixteenBitUnitsAndLeavesOutWholeClusters) {
    const std::array<const char*, 3> cases[] = {
        {"", "海棠依旧笑春风", "海棠依旧笑"},
        {"", "𠀀𠀀𠀀", "𠀀𠀀"},
        {"", "ab𠀀𠀀", "ab𠀀"},
        {"", "abcd𠀀e", "abcd"},
        {"", "👍🏽a", "👍🏽a"},
        {"𠀀𠀀", "ab", "𠀀𠀀a"},
        {"abc", "🇨🇳", "abc"},
        {"a", "🇨🇳🇯🇵", "a🇨🇳"},
        {"👍", "🏽", "👍🏽"},
        {"👩", "\u200D👧\u200D👦", "👩"},
    };
    for (const auto& [held, typed, kept] : cases) {
        InputSc& field = focusedInput(held, 5);
        stage().textInput(typed);
        EXPECT_EQ(field.text(), kept) << held << " + " << typed;
        Func::rm(&field);
    }
}

TEST_F(TextTest, TheInputMethodKeepsItsKeysWhileItComposes) {
    application.onBackKey = [] { FAIL(); };
    InputSc& field = focusedInput("海春", 5);
    stage().keyDown(Key::Left);
    // The composition is not held to the limit: with it the field shows six characters, though it
    // may hold five.
    stage().textComposition("tang");
    stage().keyDown(Key::Backspace);
    stage().keyDown(Key::Back);
    // The composition shows at the caret, where its text will go.
    EXPECT_EQ(field.shownText(), U"海tang春");
    EXPECT_EQ(field.text(), "海春");
    const DrawList frame = stage().frame(kLayout);
    // The underline is recognised by shape, as a white fill less than 5 high.
    const auto underline = std::ranges::find_if(frame, [](const DrawCommand& command) {
        return command.fill == kWhite && command.visibleArea().height < kSize / 4;
    });
    ASSERT_NE(underline, frame.end());
    EXPECT_NEAR(underline->visibleArea().x, widthOf({U"海"}), 1);
    stage().textInput("棠");
    EXPECT_EQ(field.shownText(), U"海棠春");

    EXPECT_TRUE(application.textInputCaret);
    Func::rm(&field);
    // The caret position is checked after a refresh, once the field that had the focus is gone.
    stage().refresh(kLayout);
    EXPECT_FALSE(application.textInputCaret);
}

TEST_F(TextTest, AMaskedFieldShowsADotForEachClusterAndGivesNothingAway) {
    InputSc& field = focusedInput("密码1👍🏽🇨🇳", 25);
    field.setMasked(true);
    stage().keyDown(Key::SelectAll);
    stage().keyDown(Key::Copy);
    stage().keyDown(Key::Cut);
    EXPECT_EQ(field.shownText(), U"•••••");
    EXPECT_EQ(application.clipboardText, "");

    // This lands in the fourth dot, past its middle, so the caret goes after 👍🏽. The tap also ends
    // the selection, or the "x" would replace everything.
    tapAt({widthOf({U"•"}) * 3.75, 20});
    stage().textInput("x");
    EXPECT_EQ(field.text(), "密码1👍🏽x🇨🇳");
}

}  // namespace
