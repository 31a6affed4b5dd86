#pragma once

#include <random>

#include "tour/Tour.h"

/// Seeded choices, so that every finding can be replayed. TANGYING_FAULT_SEED in the environment gives
/// others.
class Dice {
public:
    explicit Dice(const std::string& seedText);

    /// From 0 up to, not including, `count`.
    int below(std::size_t count) { return static_cast<int>(engine() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    template <typename Items>
    const auto& pick(const Items& items) {
        return items[below(std::size(items))];
    }

private:
    std::mt19937 engine;
};

/// Runs once for each row of the tour in the long run (`./test --long`), and for a sample of them otherwise.
class TourFaultTest : public testing::TestWithParam<TourStop> {
public:
    static std::vector<TourStop> sampleOfStops(const std::string& seedText);
    static std::string nameOf(const testing::TestParamInfo<TourStop>& row) { return row.param.name; }

protected:
    static bool isLongRun();
    /// This row's share of the long run's `total`.
    static int shareOf(int total);

    Dice dice{GetParam().name};
};

#define FOR_THE_TOUR(Suite)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(Short, Suite, testing::ValuesIn(Suite::sampleOfStops(#Suite)), Suite::nameOf); \
    INSTANTIATE_TEST_SUITE_P(Long, Suite, testing::ValuesIn(Tour::stops()), Suite::nameOf)

/// Does what a player does when stuck: closes the overlay, returns to the login screen, and logs in to the
/// demo account again. Fails the test unless that ends on a home screen that takes taps.
void expectPlayerCanStartOver(Client& client);

/// Fails the test when the demo password or a session key is readable in the log or the data folder.
void expectNoSecretKept(Client& client);
