#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/RecencyCache.h"

namespace {

TEST(RecencyCache, WhatWasUsedLastOutlivesAFloodWithinTheBudget) {
    RecencyCache<int, int> cache(3);
    int made = 0;
    const auto get = [&](int key) { return cache.get(key, [&] { return ++made, key * 10; }); };
    get(1);
    for (int key = 2; key < 100; ++key) {
        get(key);
        EXPECT_EQ(get(1), 10);
        EXPECT_LE(cache.cost(), 3u);
    }
    EXPECT_EQ(made, 99) << "1 was made once";
    // Kept now, from the most recent: 1, 99, 98.
    get(98);
    get(97);
    EXPECT_EQ(made, 100) << "98 was still there";
    get(99);
    EXPECT_EQ(made, 101) << "99 had been used least recently";

    cache.setBudget(1);
    EXPECT_EQ(cache.cost(), 1u);
    get(99);
    EXPECT_EQ(made, 101) << "the most recent stays";
}

struct Length {
    std::size_t operator()(const std::string& text) const { return text.size(); }
};

TEST(RecencyCache, ValuesCostWhatTheyAreSaidTo) {
    RecencyCache<int, std::string, std::hash<int>, Length> cache(10);
    const auto get = [&](int key, std::string value) { return cache.get(key, [&] { return value; }); };
    get(1, "aaaa");
    get(2, "bbbb");
    get(3, "cc");
    EXPECT_EQ(cache.cost(), 10u);
    get(4, "d");
    EXPECT_EQ(cache.cost(), 7u) << "the oldest made room";
    EXPECT_EQ(get(5, std::string(20, 'e')), std::string(20, 'e')) << "what alone is beyond the budget";
    EXPECT_EQ(cache.cost(), 20u);
    get(6, "f");
    EXPECT_EQ(cache.cost(), 1u);
}

}  // namespace
