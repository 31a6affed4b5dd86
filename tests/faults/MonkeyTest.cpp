#include "faults/Monkey.h"

namespace {

using MonkeyTest = TourFaultTest;

TEST_P(MonkeyTest, BreaksNothing) {
    // Often enough the monkey wanders off, so it is put back on this row's screen.
    constexpr int kEventsPerVisit = 250;
    for (int left = isLongRun() ? shareOf(200000) : kEventsPerVisit; left > 0 && !HasFailure();
         left -= kEventsPerVisit) {
        Client client;
        GetParam().walk(client);
        Monkey monkey(client, dice);
        for (int event = 0; event < std::min(left, kEventsPerVisit); ++event) {
            monkey.act();
        }
        EXPECT_THAT(client.log.missingSymbols(), testing::IsEmpty());
        EXPECT_THAT(client.log.problems, testing::IsEmpty());
        if (client.hasRoot()) expectNoSecretKept(client);
    }
}

FOR_THE_TOUR(MonkeyTest);

}  // namespace
