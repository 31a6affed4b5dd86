#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/io/Base64.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Url.h"
#include "platform/io/Utf8.h"
#include "support/Fakes.h"

namespace {

TEST(Utf8, CharactersOfEveryLengthSurvive) {
    EXPECT_EQ(Utf8::decode("aé棠😀"), U"aé棠😀");
    EXPECT_EQ(Utf8::encode(U"aé棠😀"), "aé棠😀");
    EXPECT_EQ(Utf8::length("aé棠😀"), 4);
    // The mark itself is a character like any other.
    EXPECT_TRUE(Utf8::isValid("aé棠😀\uFFFD\U0010FFFF"));
    EXPECT_EQ(Utf8::repair("aé棠😀\uFFFD"), "aé棠😀\uFFFD");
}

TEST(Utf8, ABrokenSequenceBecomesOneMark) {
    // Cut short, stray, overlong, a surrogate, beyond Unicode, and no lead byte at all.
    for (const std::string broken :
         {"\xE6\xA3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::repair(broken + "棠" + broken), "\uFFFD棠\uFFFD");
        EXPECT_FALSE(Utf8::isValid("棠" + broken)) << broken;
    }
}

TEST(Url, EncodesWhatCouldChangeAQuery) {
    EXPECT_EQ(Url::encode("a-_.!~*'() &=+%#/棠"), "a-_.!~*'()%20%26%3D%2B%25%23%2F%E6%A3%A0");
}

TEST(Url, DecodesVariables) {
    EXPECT_EQ(Url::decodeVariables("name=%e6%A3%A0+1&empty=&sum=a=b%26&broken=%zz%-1%4"),
              (Url::Variables{{"name", "棠 1"}, {"empty", ""}, {"sum", "a=b&"}, {"broken", "%zz%-1%4"}}));
    EXPECT_FALSE(Url::decodeVariables("a=1&Bad Gateway"));
}

TEST(Url, OnlyHttpAndHttpsAreTheWeb) {
    EXPECT_TRUE(Url::isWeb("http://example.com"));
    EXPECT_TRUE(Url::isWeb("HTTPS://example.com/a b"));
    for (const char* url :
         {"", "http://", "file:///etc/passwd", "javascript:http://", "httpx://a", "http://a\r\nb"}) {
        EXPECT_FALSE(Url::isWeb(url)) << url;
    }
}

TEST(Base64, ToleratesLayoutButNotRubbish) {
    EXPECT_EQ(Base64::encode("棠\xFF"), "5qOg/w==");
    for (const char* text : {"5qOg/w==", "5qOg/w", " 5qOg\r\n/w==\n"}) {
        EXPECT_EQ(Base64::decode(text), "棠\xFF") << text;
    }
    EXPECT_EQ(Base64::decode(""), "");
    for (const char* text : {"5", "5q*g", "5q=g", "棠w"}) {
        EXPECT_FALSE(Base64::decode(text)) << text;
    }
}

TEST(Format, DatesAreLocalAndPadded) {
    std::tm local{
        .tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 2, .tm_mon = 0, .tm_year = 114, .tm_isdst = -1};
    EXPECT_EQ(Format::date(std::mktime(&local) * 1000, "yyyy年MM-dd HH:mm:ss"), "2014年01-02 13:04:05");
    EXPECT_EQ(Format::date(INT64_MAX, "yyyy"), "");
}

TEST(Log, NoInputForgesALine) {
    CapturedLog log;
    Log::error("兰\nerror: \x1B[2J\xFF");
    EXPECT_EQ(log.lines, std::vector<std::string>{"兰\\x0aerror: \\x1b[2J\uFFFD"});
}

TEST(Log, ALineOfTheLongestLengthStaysWhole) {
    CapturedLog log;
    const std::string longest(Log::kMaxLineBytes, 'a');
    Log::warning(longest);
    Log::warning(longest + "b");
    EXPECT_EQ(log.lines, (std::vector<std::string>{longest, longest + "…"}));
}

TEST(Log, ALongLineIsCutBetweenCharacters) {
    CapturedLog log;
    std::string characters;
    for (int i = 0; i < 1000; ++i) {
        characters += "棠";
    }
    // Each start puts the cut at another byte of a character.
    for (const std::string start : {"", "a", "ab"}) {
        Log::warning(start + characters);
        EXPECT_THAT(log.lines.back(), testing::EndsWith("棠…")) << start.size();
        EXPECT_THAT(log.lines.back(), testing::Not(testing::HasSubstr("\uFFFD"))) << start.size();
    }
}

}  // namespace
