#pragma once

#include <random>

#include "tour/Tour.h"

/// Seeded choices, so that every finding can be replayed.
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

/// Runs once for each row of the tour.
class TourFaultTest : public testing::TestWithParam<TourStop> {
protected:
    /// `./test --long` asks for the long run.
    static bool isLongRun();
    /// This row's share of the whole run's `total`.
    static int shareOf(int total);

    Dice dice{GetParam().name};
};

#define FOR_EVERY_TOUR_STOP(Suite)                                          \
    INSTANTIATE_TEST_SUITE_P(Tour, Suite, testing::ValuesIn(Tour::stops()), \
                             [](const auto& row) { return row.param.name; })

/// Does what a player does when stuck: closes the overlay, returns to the login screen, and logs in to the
/// demo account again. Fails the test unless that ends on a home screen that takes taps.
void expectPlayerCanStartOver(Client& client);

/// Fails the test when the demo password or a session key is readable in the log or the data folder.
void expectNoSecretKept(Client& client);
