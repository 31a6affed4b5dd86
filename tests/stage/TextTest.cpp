#include <gmock/gmock.h>

#include "platform/io/Utf8.h"
#include "support/Driver.h"
#include "toolkit/Func.h"
#include "toolkit/text/FuncText.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TextTest : public testing::Test, public Driver {
protected:
    static Label label(const std::string& text, double width = 900, double height = 200) {
        return FuncText::getTextField({0, 0, width, height}, text, kWhite, 20);
    }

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

    InputSc& focusedInput(const std::string& text, int maxCharacters) {
        InputSc& field = stage().add(
            FuncInput::getInput({0, 0, 400, 40}, text, kWhite, 20, maxCharacters, FuncInput::OnFocus::Keep));
        tapAt({390, 20});
        return field;
    }
};

TEST_F(TextTest, LinesBreakAsChineseIsSet) {
    EXPECT_THAT(linesOf(label("小主万福，请安", 80)), ElementsAre("小主万", "福，请安"));
    EXPECT_THAT(linesOf(label("获得银币12345", 110)), ElementsAre("获得银币", "12345"));
    EXPECT_THAT(linesOf(label("一\n\n二")), ElementsAre("一", "二"));
    EXPECT_THAT(linesOf(label("一二", 1)), ElementsAre("一", "二"));
    EXPECT_EQ(label("a\xFF"
                    "b")
                  ->text(),
              "a�b");

    const Label tooLong = label("一二三四五", 40, 50);
    EXPECT_THAT(linesOf(tooLong), ElementsAre("一二", "三四"));
    EXPECT_TRUE(tooLong->block()->cutOff);
}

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
    EXPECT_FALSE(label("一二", 22)->block()->cutOff);
}

TEST_F(TextTest, AlignmentSpacingAndLeadingPlaceTheGlyphs) {
    const Label text = label("一二\n三", 100);
    text->setAlign(Align::Center).setLetterSpace(4).setLeading(6);
    const auto& glyphs = text->block()->glyphs;
    EXPECT_NEAR(glyphs[0].pen.x, 28, 0.1);
    EXPECT_NEAR(glyphs[1].pen.x, 52, 0.1);
    EXPECT_NEAR(glyphs[2].pen.y - glyphs[0].pen.y, 30, 0.1);
    EXPECT_NEAR(text->setAlign(Align::Right).block()->glyphs[2].pen.x, 80, 0.1);
}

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
    line->setFontColor(0xFFFFFFF);
    EXPECT_EQ(coloured(line, kWhite), line->text());
}

TEST_F(TextTest, TimesAndAmountsAreWrittenOut) {
    EXPECT_EQ(Func::fmtTimeHHMMSS(3725), "01:02:05");
    EXPECT_EQ(Func::fmtTimeHHMMSS(360000), "100:00:00");
    EXPECT_EQ(Func::fmtTimeHHMMSS(-5), "00:00:00");
    EXPECT_EQ(Func::getNumWan("9999.9"), "9999");
    EXPECT_EQ(Func::getNumWan(19999), "1万");
}

TEST_F(TextTest, AFieldEditsWholeCharactersWithinItsLimit) {
    InputSc& field = focusedInput("海棠", 5);
    stage().textInput("依旧\n笑春风");
    EXPECT_EQ(field.text(), "海棠依旧笑");
    stage().keyDown(Key::Backspace);
    stage().keyDown(Key::Left, true);
    stage().keyDown(Key::Left, true);
    stage().keyDown(Key::Cut);
    stage().keyDown(Key::Home);
    stage().keyDown(Key::Paste);
    stage().keyDown(Key::Delete);
    EXPECT_EQ(field.text(), "依旧棠");

    tapAt({22, 20});
    stage().textInput("x");
    EXPECT_EQ(field.text(), "依x旧棠");
}

TEST_F(TextTest, AFieldsLimitCountsSixteenBitUnits) {
    const std::pair<const char*, const char*> cases[] = {
        {"海棠依旧笑春风", "海棠依旧笑"}, {"𠀀𠀀𠀀", "𠀀𠀀"}, {"ab𠀀𠀀", "ab𠀀"}, {"abcd𠀀e", "abcd"},
        {"👍🏽a", "👍🏽a"},
    };
    for (const auto& [typed, kept] : cases) {
        InputSc& field = focusedInput("", 5);
        stage().textInput(typed);
        EXPECT_EQ(field.text(), kept) << typed;
        Func::rm(&field);
    }
}

TEST_F(TextTest, TheInputMethodKeepsItsKeysWhileItComposes) {
    application.onBackKey = [] { FAIL(); };
    InputSc& field = focusedInput("海", 5);
    stage().textComposition("tang");
    stage().keyDown(Key::Backspace);
    stage().keyDown(Key::Back);
    EXPECT_EQ(field.shownText(), U"海tang");
    EXPECT_EQ(field.text(), "海");
    stage().textInput("棠");
    EXPECT_EQ(field.shownText(), U"海棠");

    EXPECT_TRUE(application.textInputCaret);
    Func::rm(&field);
    stage().refresh(kLayout);
    EXPECT_FALSE(application.textInputCaret);
}

TEST_F(TextTest, AMaskedFieldGivesNothingAway) {
    InputSc& field = focusedInput("密码1", 25);
    field.setMasked(true);
    stage().keyDown(Key::SelectAll);
    stage().keyDown(Key::Copy);
    EXPECT_EQ(field.shownText(), U"•••");
    EXPECT_EQ(application.clipboardText, "");
}

}  // namespace
