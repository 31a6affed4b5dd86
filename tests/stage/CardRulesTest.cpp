/*
 * Checks the rules that turn raw card values into what players see: grades into names and colours,
 * records into filled slots, stats into marked text, and names into accepted or refused ones. The
 * cases need no stage and share no state.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/records/CardRecord.h"
#include "toolkit/text/Names.h"

namespace {

// Six steps make a tier. Grade 15 gives (15 - 1) % 6 + 1 = step 3 and (15 - 1) / 6 + 1 = tier 3.
// Anything outside 1 to 18 has step and tier 0, no name, and white.
TEST(QualityTest, AGradeHasItsStepTierNameAndColours) {
    const struct {
        Value grade;
        int step, tier;
        std::string name, prefix;
        Colour colour, chatColour;
    } cases[] = {
        {1, 1, 1, "六品", "", 0x00CCCC, 0x00CCCC},        {"6", 6, 1, "一品", "", 0xFF0000, 0xDF4E4E},
        {7, 1, 2, "圣·六品", "圣·", 0x00CCCC, 0x00CCCC},  {15, 3, 3, "尊·四品", "尊·", 0x0099FF, 0x179CE1},
        {18, 6, 3, "尊·一品", "尊·", 0xFF0000, 0xDF4E4E}, {0, 0, 0, "", "", 0xFFFFFF, 0xFFFFFF},
        {INT_MIN, 0, 0, "", "", 0xFFFFFF, 0xFFFFFF},      {19, 0, 0, "", "", 0xFFFFFF, 0xFFFFFF},
        {INT_MAX, 0, 0, "", "", 0xFFFFFF, 0xFFFFFF},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.grade.text());
        const Quality quality(each.grade);
        EXPECT_EQ(quality.step(), each.step);
        EXPECT_EQ(quality.tier(), each.tier);
        EXPECT_EQ(quality.gradeName(), each.name);
        EXPECT_EQ(quality.namePrefix(), each.prefix);
        EXPECT_EQ(quality.colour(), each.colour);
        EXPECT_EQ(quality.chatColour(), each.chatColour);
    }
}

TEST(QualityTest, OnlyGradesBelowTheHighestHaveANextOne) {
    EXPECT_EQ(Quality(12).next().gradeName(), "尊·六品");
    // INT_MAX is here because adding one to it would overflow.
    for (const int grade : {0, 18, INT_MAX})
        EXPECT_FALSE(Quality(grade).next().isValid()) << grade;
}

TEST(CardRecordTest, ASlotIsFilledOnlyByARecordWithATemplate) {
    const CardRecord member(*Value::parse(R"({"c": "102001", "ts": [{"c": "201001"}, {"i": "4"}, null]})"));
    EXPECT_TRUE(member.equipment(0));
    // Slot 1 has a record without c, slot 2 a null, and the others lie outside the list.
    for (const int slot : {-1, 1, 2, 3})
        EXPECT_FALSE(member.equipment(slot)) << slot;
    EXPECT_FALSE(member.skill(0));
}

TEST(CardRecordTest, TheKindOfALinkIsNoInUseMark) {
    const CardRecord card(*Value::parse(R"({"c": "201001", "t": "2"})"));
    EXPECT_TRUE(card.face().isInUse());
    EXPECT_FALSE(card.faceWithGrowth().isInUse());
    EXPECT_EQ(card.linkKind(), CardKind::Equipment);
}

TEST(StatsTest, BonusesAndGainsStandInBraces) {
    // The bonus is the total less the base: 120 - 100 = 20.
    EXPECT_EQ(statWithBonus("120", "100"), "120 (100{+20})");
    EXPECT_EQ(statWithBonus(7, "7"), "7 (7{+0})");
    EXPECT_EQ(statWithGain(2, 120, "5"), "120{+5}");
    EXPECT_EQ(statWithGain(3, 120, "5"), "120{ + 5}");
}

TEST(NamesTest, SlashesAndDoubleQuotesAreRefused) {
    for (const char* name : {"沈棠ab", "100%", "%2f", "it's"})
        EXPECT_TRUE(FuncGame::chkName(name)) << name;
    for (const char* name : {"沈/棠", "a\\", "\"a"})
        EXPECT_FALSE(FuncGame::chkName(name)) << name;
}

}  // namespace
