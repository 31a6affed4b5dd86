/*
 * Holds what the fault tests share: seeded dice, the choice of tour rows, and two checks to run on
 * a client after the damage is done. The short run takes a sample of rows, and the long run
 * divides a total among all of them.
 */
#include "faults/Faults.h"

#include <cstdlib>

#include "core/sdk/StorePlatform.h"
#include "platform/io/Value.h"

Dice::Dice(const std::string& seedText) {
    const char* salt = std::getenv("TANGYING_FAULT_SEED");
    const std::string text = seedText + (salt ? salt : "");
    std::seed_seq seed(text.begin(), text.end());
    engine.seed(seed);
}

std::vector<TourStop> TourFaultTest::sampleOfStops(const std::string& seedText) {
    constexpr int kStride = 6;
    std::vector<TourStop> sample;
    // The start is drawn from 0 to 5 by the seed text, so suites can visit different rows. A start
    // of 4 gives rows 4, 10, 16 and so on.
    for (std::size_t row = Dice(seedText).below(kStride); row < Tour::stops().size(); row += kStride) {
        sample.push_back(Tour::stops()[row]);
    }
    return sample;
}

bool TourFaultTest::isLongRun() {
    // The prefix comes from the instantiation name in FOR_THE_TOUR. A suite has to be running, or
    // there is no current one to ask.
    return std::string_view(testing::UnitTest::GetInstance()->current_test_suite()->name())
        .starts_with("Long/");
}

int TourFaultTest::shareOf(int total) {
    const int rows = static_cast<int>(Tour::stops().size());
    // Rounds up, so that the shares add up to at least the total: 10 over 4 rows gives 3 each.
    return (total + rows - 1) / rows;
}

void expectPlayerCanStartOver(Client& client) {
    client.wait(kOneSecond);
    if (client.rt().load_Ctrl) client.tap("loading.loadclose");
    // A row that dressed the client as a store's build has no SDK of that store to log in with.
    if (!client.rt().platform->usesAccountForm()) client.becomePlatform("bv");
    client.pressBack();
    // The guide steps aside on the next frame.
    client.waitFrames(1);
    client.tap("设置", -1);
    client.tap("返回登录", -1);
    if (client.shows("login.btnlogin")) {
        client.type(0, "demo");
        client.type(1, "demo123");
        client.tap("login.btnlogin");
    }
    client.startGame();
    client.outwaitToast();
    EXPECT_TRUE(client.canTap("menu.menubtn3")) << testing::PrintToString(client.texts());
}

void expectNoSecretKept(Client& client) {
    const std::string stored = client.dataFolder.allBytes();
    for (const Value& secret : {Value("demo123"), client.rt().user_sk, client.rt().suser_sk}) {
        // An empty text is found in every string, so a key that is not set would fail the checks
        // below.
        if (!secret) continue;
        EXPECT_THAT(client.log.containing(secret.text()), testing::IsEmpty());
        EXPECT_EQ(stored.find(secret.text()), std::string::npos);
    }
}
