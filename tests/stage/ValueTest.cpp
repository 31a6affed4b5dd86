/*
 * Checks the JSON value type: parsing, lookups that never fail, conversions between text and
 * number, comparison, copying and writing back. Much of it concerns parsing with a limit on list
 * length, where `JsonListCut` shortens the text before the parser sees it. That path is held to a
 * plain reference: parse the whole text, then shorten the result with `shortened`. Both must agree
 * on the value, on whether the text is refused, and on the log line, which `CapturedLog` collects.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/io/JsonListCut.h"
#include "platform/io/Value.h"
#include "support/Fakes.h"

namespace {

// For well-formed text only: `value()` throws when the parse was refused.
Value parsed(std::string_view json) {
    return Value::parse(json).value();
}

TEST(Value, WhateverIsMissingReadsAsAbsent) {
    const Value reply = parsed(R"({"cards": [{"l": "7"}], "none": null})");
    EXPECT_EQ(reply["cards"][0]["l"].toInt(), 7);
    // Looking into an absent value gives an absent value again, so a chain of lookups needs no
    // checks between its steps. A negative index, an index past the end, a key on a list and an
    // index into a text all end the same way.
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
    // An exponent is refused in a text, though a JSON number may have one. Since such texts also
    // convert to 0, only `isNumeric` tells them from a real zero.
    for (const char* text :
         {"", "-", ".", "nan", "inf", "0x10", "1e3", " 1", "1,2", "1.2.3", "--1", "12金"}) {
        EXPECT_FALSE(Value(text).isNumeric()) << text;
        EXPECT_EQ(Value(text).toNumber(), 0) << text;
    }
}

TEST(Value, ConversionsSaturate) {
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(Value("-2.9").toInt(), -2);
    EXPECT_EQ(Value("99999999999").toInt(), INT_MAX);
    EXPECT_EQ(Value("99999999999").toLong(), 99'999'999'999);
    EXPECT_EQ(Value('-' + std::string(400, '9')).toInt(), INT_MIN);
    EXPECT_EQ(Value("0." + std::string(400, '0') + '1').toInt(), 0);
    // The bound here is 2^53, up to which a double holds every whole number, and not the largest
    // 64-bit value.
    EXPECT_EQ(Value(INFINITY).toLong(), 9'007'199'254'740'992);
    EXPECT_EQ(Value(NAN).toInt(), 0);
}

TEST(Value, NumbersReadAsPlainDecimals) {
    // Whole numbers must not pass through a double on their way to text: 9007199254740993 is 2^53
    // + 1, which a double would round to 9007199254740992.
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
    // Lists and objects count as set even when empty.
    for (const char* json : {R"("0")", "-1", "[]", "{}"}) {
        EXPECT_TRUE(parsed(json).isSet()) << json;
    }
    for (const char* json : {R"("")", "0", "false", "null"}) {
        EXPECT_FALSE(parsed(json).isSet()) << json;
    }
}

TEST(Value, ComparesByValueAndContent) {
    // A text equals a number if it is numeric and has the same value, also inside lists and
    // objects, whose members may come in any order. Two texts are compared by their characters:
    // the two of twenty digits would be equal as doubles.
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
        // Compared both ways round, since the operands may be of different kinds.
        EXPECT_EQ(parsed(right) == parsed(left), equal) << right << " and " << left;
    }
}

TEST(Value, SplitKeepsEmptyFields) {
    // Four separators give five fields, the first and last of them empty. An empty text gives no
    // fields at all, rather than one empty field.
    EXPECT_EQ(Value(",a,,1,").split().json(), R"(["","a","","1",""])");
    EXPECT_EQ(Value(5).split('|').json(), R"(["5"])");
    EXPECT_EQ(Value("").split().json(), "[]");
}

TEST(Value, SettingLeavesCopiesAloneAndBoundsPadding) {
    const Value before = parsed(R"({"gold": 1, "team": [1]})");
    Value after = before, team = before["team"];
    // Writing at index 2 of a list of one fills index 1 with null. The negative index and the one
    // of a million change nothing, so a bad index cannot make the list huge.
    team.set(2, "x");
    team.set(-1, "x");
    team.set(1'000'000, "x");
    after.set("team", team);
    // The object stores a copy of itself as it was before this call, so there is no cycle and the
    // inner copy has no "self".
    after.set("self", after);
    EXPECT_EQ(before.json(), R"({"gold":1,"team":[1]})");
    EXPECT_EQ(after.json(), R"({"gold":1,"team":[1,null,"x"],"self":{"gold":1,"team":[1,null,"x"]}})");
}

TEST(Value, RefusesWhatIsNotJson) {
    // Nesting this deep must be refused, not followed down until the stack runs out.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", R"({"a": 1)", "[1] 2", "\xFF", bottomless}) {
        EXPECT_FALSE(Value::parse(text).has_value()) << text.substr(0, 20);
    }
}

/// The parser would end its input at a NUL, and keep what stands before it, cut lists and all.
TEST(Value, ANulByteDamagesTheText) {
    using namespace std::string_literals;
    const CapturedLog log;
    // The `s` suffix keeps the NUL and what follows it, where a plain literal would end there when
    // turned into a string.
    for (const std::string& text : {"{\"a\": [1]}\0x"s, "[1]\0[1, 2, 3]"s, "[1, 2]\0"s, "[1, \"a\0b\"]"s}) {
        EXPECT_FALSE(Value::parse(text, 1).has_value()) << text;
    }
    // The limit of 1 would cut some of these lists, but a refused text must not log a cut.
    EXPECT_TRUE(log.problems.empty());
    EXPECT_EQ(parsed(R"(["a\u0000b"])")[0].text(), "a\0b"s);
}

TEST(Value, ALongListKeepsItsFirstItemsAndWhatFollowsIt) {
    const CapturedLog log;
    // With a limit of 2, "ts" keeps 1 and the object, whose own list loses its 7, while "k" has
    // exactly two items and stays whole. Two lists are cut, but only the longer one, of five, is
    // logged.
    const auto value =
        Value::parse(R"({"ts": [1, {"a": [5, 6, 7]}, [8], {"b": {}}, 9], "k": [1, 2], "n": "x"})", 2);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->json(), R"({"ts":[1,{"a":[5,6]}],"k":[1,2],"n":"x"})");
    EXPECT_EQ(log.containing("a list of 5 entries keeps its first 2").size(), 1u);

    const std::string bottomless = "[1, " + std::string(100'000, '[') + std::string(100'000, ']') + "]";
    // The nesting lies in the part that is cut away, and still the text is refused.
    EXPECT_FALSE(Value::parse(bottomless, 1).has_value());
}

/// `value` with each list cut to its first `mostItems` items, and the length of the longest list so cut.
Value shortened(const Value& value, std::size_t mostItems, std::size_t& longestCut) {
    if (value.isList()) {
        const std::size_t size = value.items().size();
        if (size > mostItems) longestCut = std::max(longestCut, size);
        Value::List items;
        for (std::size_t index = 0; index < std::min(size, mostItems); ++index)
            items.push_back(shortened(value.items()[index], mostItems, longestCut));
        return Value::list(std::move(items));
    }
    if (!value.isObject()) return value;
    // Member by member, in order, so that a repeated key stays repeated.
    Value::Members members;
    for (const auto& [key, member] : value.members())
        members.emplace_back(key, shortened(member, mostItems, longestCut));
    return Value::object(std::move(members));
}

/// Lists are cut before they are parsed, and the text cut away may be anything: the result is the whole
/// text parsed and then shortened, down to its damage and its one line of log.
TEST(Value, ACutListReadsAsTheWholeTextShortened) {
    // With the outer list these nest 71 and 63 deep. The first belongs to the damaged texts below,
    // the second to the well-formed ones.
    const std::string tooDeep = "[1, 2, " + std::string(70, '[') + std::string(70, ']') + "]";
    const std::string deepEnough = "[1, 2, " + std::string(62, '[') + std::string(62, ']') + "]";
    // A well-formed text added here needs a list of more than two items in the part that is kept,
    // because a log line is expected at both limits. With [1, 2] and a limit of 2, the check would
    // wait for "a list of 0 entries".
    for (const std::string& text : std::vector<std::string>{
             // well-formed, with brackets, quotes and escapes in strings on both sides of the cut
             R"([1, 2, "],[", {"a": "]", "b": [3, 4, 5]}, 3])",
             R"(["a\"],[", "\\", "\"", "x\\\"]", {"k": ["[", "]"]}])", R"([1, "\"", 2, "\"", 3])",
             R"({"k": [1, 2, 3], "s": "[1,2,3]", "l": [[4, 5, 6], [7, 8, 9], [10]], "n": {}})",
             R"([[1, 2, 3, 4], [5, 6, 7], 8, [9, 10, 11]])", " \xEF\xBB\xBF[1, 2, 3]",
             "\xEF\xBB\xBF[1, 2, 3]", "[ 1 ,\t2 ,\r\n 3 \n , [ ] , { } ]",
             R"([1, 2, "兰\uD83D\uDE00\u0000\/\b\f\n\r\t", true, false, null, -0.5e+3, 0, 1E9])",
             R"([1, 2, 123456789012345678901234567890, 1e-400, -1e308, 18446744073709551616])",
             R"([1, 2, 4.9e-324, -1e-400, 0.0001e-320, 1000e-330, 0e-99999, 0.5e-99999999999])",
             R"([1, 2, {"a": {"b": [{"c": "d"}]}}, [[[]]], ""])", R"({"k": [1, 2, 3], "k": [4, 5, 6]})",
             "[1, 2, \"\xF0\x9F\x98\x80\xE5\x85\xB0\xC2\xA9\xED\x9F\xBF\xF4\x8F\xBF\xBF\"]", deepEnough,
             // damaged past the cut
             "[1, 2, 3,]", "[1, 2, 3", "[1, 2, 3]]", "[1, 2, 3}", "[1, 2, 3] x", "[1, 2, [3, 4, 5]",
             "[1, 2, 3, [4}]", "[1, 2, 01]", "[1, 2, 1.]", "[1, 2, .5]", "[1, 2, - 1]", "[1, 2, +1]",
             "[1, 2, 1e]", "[1, 2, 1e999]", "[1, 2, -1e999]", "[1, 2, 0.1e310]",
             "[1, 2, 1000e-10, 1e99999999999]", "[1, 2, tru]", "[1, 2, truex]", "[1, 2, nul]", "[1, 2, 3 4]",
             "[1, 2, , 3]", R"([1, 2, {"a"}])", R"([1, 2, {1: 2}])", R"([1, 2, {"a": 1,}])",
             R"([1, 2, {"a" 1}])", R"([1, 2, "abc])", R"([1, 2, "\x"])", R"([1, 2, "\u12G4"])",
             R"([1, 2, "\u12"])", R"([1, 2, "\uD800"])", R"([1, 2, "\uD800\u0041"])", R"([1, 2, "\uDC00"])",
             "[1, 2, \"\x01\"]", "[1, 2, \"a\nb\"]", "[1, 2, 3\x0B]", "[1, 2, \"\\", tooDeep,
             // characters broken past the cut, which the parser mends and reads again
             "[1, 2, \"\xE8\xB4\"]", "[1, 2, \"\xC0\x80\"]", "[1, 2, \"\xED\xA0\x80\"]",
             "[1, 2, \"\xF4\x90\x80\x80\"]", "[1, 2, \"\xF0\x8F\xBF\xBF\"]", "[1, 2, \"\xE0\x9F\xBF\"]",
             "[1, 2, \"\x80\"]", "[1, 2, \"\xFF\"]",
             // damaged where a cut after the first comma would take the damage away
             "[,1, 2]", "[ , 1, 2]", "[[,1], 2, 3]"}) {
        for (const std::size_t mostItems : {1, 2}) {
            std::size_t longestCut = 0;
            const auto whole = Value::parse(text);
            const auto expected =
                whole ? std::optional(shortened(*whole, mostItems, longestCut)) : std::nullopt;
            // Begun only after the whole text is parsed, so that it holds nothing but what the
            // cutting parse logs.
            const CapturedLog log;
            const auto cut = Value::parse(text, mostItems);
            ASSERT_EQ(cut.has_value(), expected.has_value()) << text << " cut to " << mostItems;
            // Both parses refused the text, so there is no value or log line to compare.
            if (!cut) continue;
            EXPECT_EQ(cut->json(), expected->json()) << text << " cut to " << mostItems;
            EXPECT_EQ(log.problems,
                      std::vector<std::string>{"a list of " + std::to_string(longestCut) +
                                               " entries keeps its first " + std::to_string(mostItems)})
                << text << " cut to " << mostItems;
        }
    }
}

/// A list as long as a reply may hold: `{}` and `,` need no escapes on the wire. The parser is handed only
/// the items kept, so its cost stays that of those, however long the list.
TEST(Value, AListOfMillionsIsCutBeforeTheParserReadsIt) {
    constexpr int kEntries = 2'500'000, kKept = 3;
    std::string longList = "[";
    for (int entry = 0; entry < kEntries; ++entry)
        longList += "{},";
    // Overwrites the comma after the last entry, so the list ends properly.
    longList.back() = ']';

    // Called directly to see the text that the parser would be given, which the parsed value alone
    // would not show.
    const auto cut = JsonListCut::of(longList, kKept, 64);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->text, "[{},{},{}]");
    EXPECT_EQ(cut->longestCut, 2'500'000u);
    const auto value = Value::parse(longList, kKept);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->json(), "[{},{},{}]");

    // A number too small for a double is 0 to the parser, and no reason to read the whole list.
    longList.insert(1, "1e-400,");
    // The inserted number is now the first of the three items kept, in its original spelling.
    EXPECT_EQ(JsonListCut::of(longList, kKept, 64)->text, "[1e-400,{},{}]");

    // Damaged at its very end, where the parser meets the damage right after the items kept.
    longList.end()[-2] = ']';
    // The list now ends in "{]]". The cut keeps three items, then goes straight on with the
    // damaged tail.
    EXPECT_EQ(JsonListCut::of(longList, kKept, 64)->text, "[1e-400,{},{},{]]");
    EXPECT_FALSE(Value::parse(longList, kKept).has_value());
}

TEST(Value, AShortenedTextIsTheStartOfTheWhole) {
    const Value value = *Value::parse(R"({"a": [1, "棠\n\"", null, {"b": 2.5}], "long": "xxxxxxxxxx"})");
    const std::string whole = R"({"a":[1,"棠\n\"",null,{"b":2.5}],"long":"xxxxxxxxxx"})";
    ASSERT_EQ(value.json(), whole);
    // Lengths are in bytes, so some of them end inside 棠, which takes three. The last one is a
    // byte more than the text has, and gives all of it.
    for (std::size_t bytes = 0; bytes <= whole.size() + 1; ++bytes)
        EXPECT_EQ(value.json(bytes), whole.substr(0, bytes)) << bytes;
}

TEST(Value, BrokenCharactersCostOnlyThemselves) {
    // The byte order mark is skipped. The two bytes of an unfinished character become a single
    // U+FFFD, and the quote after them still closes the string.
    EXPECT_EQ(parsed("\xEF\xBB\xBF{\"name\": \"兰\xE8\xB4\"}")["name"].text(), "兰\uFFFD");
    EXPECT_EQ(Value("\"\n\xFF").json(), "\"\\\"\\n\uFFFD\"");
}

}  // namespace
