#include <iostream>

#include "faults/Damage.h"
#include "faults/Monkey.h"
#include "platform/io/Url.h"
#include "platform/sdl/Canvas.h"

namespace {

/// A reply of the tour, and the way to hand it to the client once more.
struct Exchange {
    Value reply;
    HttpClient::Completion deliver;
};

class DamagedReplyTest : public TourFaultTest {
protected:
    /// Walks this row, and returns the exchanges that drew its screen.
    static std::vector<Exchange> walkAndRecord(Client& client) {
        std::vector<Exchange> exchanges;
        client.network.onAnswer = [&](const HttpResponse& response,
                                      const HttpClient::Completion& completion) {
            const auto variables = Url::decodeVariables(response.body);
            if (!variables || !variables->contains("v")) return;
            const Value reply = *Value::parse(variables->at("v"));
            // The entry's replies count only for the rows that end there.
            if (reply["sguid"]) exchanges.clear();
            exchanges.push_back({reply, completion});
        };
        GetParam().walk(client);
        client.network.onAnswer = nullptr;
        return exchanges;
    }

    /// The later a reply came, the more it has to do with this row.
    const Exchange& choose(const std::vector<Exchange>& exchanges) {
        std::size_t index = exchanges.size() - 1;
        while (index > 0 && dice.oneIn(4)) {
            --index;
        }
        return exchanges[index];
    }
};

TEST_P(DamagedReplyTest, NeverCrashesOrHangs) {
    constexpr int kRepliesPerVisit = 16;
    int tried = 0;
    for (const int wanted = isLongRun() ? shareOf(24000) : kRepliesPerVisit;
         tried < wanted && !HasFailure();) {
        Client client;
        const std::vector<Exchange> exchanges = walkAndRecord(client);
        if (exchanges.empty()) break;
        Monkey monkey(client, dice);
        for (int left = kRepliesPerVisit; left > 0 && tried < wanted; --left, ++tried) {
            const auto& [reply, deliver] = choose(exchanges);
            deliver(Client::replyOf(damaged(reply, dice).json()));
            client.stage().refresh(kLayout);
            // A fight needs time to reach the damage; taps reach what is drawn from it only later.
            client.wait(client.rt().win_Fight_Ctrl ? 12 * kOneSecond : kOneSecond);
            for (int taps = left <= kRepliesPerVisit / 4 ? 4 : 0; taps > 0; --taps) {
                monkey.act();
            }
        }
        Canvas(Driver::fonts(), 240, 160).draw(client.stage().frame(kLayout));
    }
    std::cout << "damaged replies: " << tried << '\n';
}

FOR_THE_TOUR(DamagedReplyTest);

}  // namespace
