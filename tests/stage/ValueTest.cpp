#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/io/Value.h"
#include "support/Fakes.h"

namespace {

Value parsed(std::string_view json) {
    return Value::parse(json).value();
}

TEST(Value, WhateverIsMissingReadsAsAbsent) {
    const Value reply = parsed(R"({"cards": [{"l": "7"}], "none": null})");
    EXPECT_EQ(reply["cards"][0]["l"].toInt(), 7);
    for (const Value& missing : {reply["none"], reply["other"]["l"], reply[0], reply["cards"][1],
                                 reply["cards"][-1], reply["cards"]["l"], reply["cards"][0]["l"][0]}) {
        EXPECT_EQ(missing.json(), "null");
        EXPECT_EQ(missing.text(), "");
        EXPECT_EQ(missing.size(), 0);
    }
}

TEST(Value, OnlyPlainDecimalsAreNumeric) {
    const std::pair<const char*, double> numbers[] = {
        {"12", 12}, {"-3.5", -3.5}, {"+4", 4}, {"007", 7}, {".5", 0.5}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(Value(text).toNumber(), number) << text;
    }
    for (const char* text :
         {"", "-", ".", "nan", "inf", "0x10", "1e3", " 1", "1,2", "1.2.3", "--1", "12金"}) {
        EXPECT_FALSE(Value(text).isNumeric()) << text;
        EXPECT_EQ(Value(text).toNumber(), 0) << text;
    }
}

TEST(Value, ConversionsSaturate) {
    EXPECT_EQ(Value("-2.9").toInt(), -2);
    EXPECT_EQ(Value("99999999999").toInt(), INT_MAX);
    EXPECT_EQ(Value("99999999999").toLong(), 99'999'999'999);
    EXPECT_EQ(Value('-' + std::string(400, '9')).toInt(), INT_MIN);
    EXPECT_EQ(Value("0." + std::string(400, '0') + '1').toInt(), 0);
    EXPECT_EQ(Value(INFINITY).toLong(), 9'007'199'254'740'992);
    EXPECT_EQ(Value(NAN).toInt(), 0);
}

TEST(Value, NumbersReadAsPlainDecimals) {
    const std::pair<const char*, const char*> cases[] = {{"1000000", "1000000"},
                                                         {"1e15", "1000000000000000"},
                                                         {"0.1", "0.1"},
                                                         {"-0.0", "0"},
                                                         {"true", "1"},
                                                         {"[1]", ""},
                                                         {"9007199254740993", "9007199254740993"},
                                                         {"-9007199254740995", "-9007199254740995"}};
    for (const auto& [json, text] : cases) {
        EXPECT_EQ(parsed(json).text(), text);
    }
}

TEST(Value, TheTextZeroIsSetButTheNumberIsNot) {
    for (const char* json : {R"("0")", "-1", "[]", "{}"}) {
        EXPECT_TRUE(parsed(json).isSet()) << json;
    }
    for (const char* json : {R"("")", "0", "false", "null"}) {
        EXPECT_FALSE(parsed(json).isSet()) << json;
    }
}

TEST(Value, ComparesByValueAndContent) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("1.0")", "1", true},
        {R"("")", "0", false},
        {"null", R"("")", false},
        {"null", "null", true},
        {R"("12345678901234567890")", R"("12345678901234567891")", false},
        {"9007199254740993", "9007199254740995", false},
        {R"({"a": ["1"], "b": 2})", R"({"b": 2, "a": [1]})", true},
        {R"({"a": 1})", R"({"a": 1, "b": 2})", false},
        {"[]", "{}", false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(parsed(left) == parsed(right), equal) << left << " and " << right;
        EXPECT_EQ(parsed(right) == parsed(left), equal) << right << " and " << left;
    }
}

TEST(Value, SplitKeepsEmptyFields) {
    EXPECT_EQ(Value(",a,,1,").split().json(), R"(["","a","","1",""])");
    EXPECT_EQ(Value(5).split('|').json(), R"(["5"])");
    EXPECT_EQ(Value("").split().json(), "[]");
}

TEST(Value, SettingLeavesCopiesAloneAndBoundsPadding) {
    const Value before = parsed(R"({"gold": 1, "team": [1]})");
    Value after = before, team = before["team"];
    team.set(2, "x");
    team.set(-1, "x");
    team.set(1'000'000, "x");
    after.set("team", team);
    after.set("self", after);
    EXPECT_EQ(before.json(), R"({"gold":1,"team":[1]})");
    EXPECT_EQ(after.json(), R"({"gold":1,"team":[1,null,"x"],"self":{"gold":1,"team":[1,null,"x"]}})");
}

TEST(Value, RefusesWhatIsNotJson) {
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", R"({"a": 1)", "[1] 2", "\xFF", bottomless}) {
        EXPECT_FALSE(Value::parse(text).has_value()) << text.substr(0, 20);
    }
}

TEST(Value, ALongListKeepsItsFirstItemsAndWhatFollowsIt) {
    const CapturedLog log;
    const auto value =
        Value::parse(R"({"ts": [1, {"a": [5, 6, 7]}, [8], {"b": {}}, 9], "k": [1, 2], "n": "x"})", 2);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->json(), R"({"ts":[1,{"a":[5,6]}],"k":[1,2],"n":"x"})");
    EXPECT_EQ(log.containing("a list of 5 entries keeps its first 2").size(), 1u);

    const std::string bottomless = "[1, " + std::string(100'000, '[') + std::string(100'000, ']') + "]";
    EXPECT_FALSE(Value::parse(bottomless, 1).has_value());
}

TEST(Value, BrokenCharactersCostOnlyThemselves) {
    EXPECT_EQ(parsed("\xEF\xBB\xBF{\"name\": \"兰\xE8\xB4\"}")["name"].text(), "兰\uFFFD");
    EXPECT_EQ(Value("\"\n\xFF").json(), "\"\\\"\\n\uFFFD\"");
}

}  // namespace
