/*
 * Walks a row of the tour once undisturbed to count its action requests, then again with a fault
 * striking the last of them, and checks that the player can start over. For the second walk the
 * server function is wrapped, so that the chosen reply passes through the fault and the others go
 * by untouched. A reply that was held back can still be delivered after the walk, once the client
 * has been led out of its wait or has asked again.
 */
#include <gtest/gtest-spi.h>

#include "core/net/Request.h"
#include "faults/Faults.h"

namespace {

using Outcome = std::optional<HttpResponse>;

struct NetworkFault {
    const char* name;
    /// What becomes of the true reply; with nothing, it is held back.
    Outcome (*apply)(const HttpResponse& reply);
    /// What happens next.
    enum { Nothing, ArrivesLate, IsSuperseded } sequel = Nothing;
};

Outcome heldBack(const HttpResponse&) {
    return std::nullopt;
}

constexpr NetworkFault kFaults[] = {
    {"refused",
     [](const HttpResponse&) -> Outcome {
         return HttpResponse{"", "connection refused"};
     }},
    {"reset",
     [](const HttpResponse& reply) -> Outcome {
         // At most nine bytes survive and come together with an error; a shorter body is passed
         // whole.
         return HttpResponse{reply.body.substr(0, 9), "connection reset"};
     }},
    {"cut off",
     [](const HttpResponse& reply) -> Outcome {
         // Half the body without an error text: of 101 bytes 50 arrive, so only the content shows
         // that something is missing.
         return HttpResponse{reply.body.substr(0, reply.body.size() / 2)};
     }},
    {"oversized",
     [](const HttpResponse&) -> Outcome {
         return HttpResponse{"", "the reply is too large"};
     }},
    {"stalled", heldBack},
    {"late", heldBack, NetworkFault::ArrivesLate},
    {"superseded", heldBack, NetworkFault::IsSuperseded},
};

bool isAction(const std::string& url) {
    return url.find("/ac.php?") != url.npos;
}

class NetworkFaultTest : public TourFaultTest {
protected:
    static void kick(Client& client) {
        client.rt().suser_sk = "stale";
        FuncSetData::getData(client.rt(), {.action = "power"});
        client.settle();
    }

    /// Walks this row with `fault` striking its action number `victim`, from 1.
    static void walkInto(const NetworkFault& fault, long victim, Client& client) {
        std::string strickenUrl;
        HttpResponse trueReply;
        client.useStandin();
        const auto standin = client.network.server;
        // The wrapper refers to locals of this function, so the plain server must be put back
        // before they go out of scope.
        client.network.server = [&](const std::string& url) {
            const Outcome reply = standin(url);
            // Only actions count down. With victim 3, two actions pass, the third brings it to 0
            // and is struck, and later ones go below 0 and pass.
            if (!isAction(url) || --victim != 0) return reply;
            strickenUrl = url;
            return fault.apply(trueReply = *reply);
        };
        {
            // The row cannot find its way any further, and that is no failure here.
            testing::TestPartResultArray ignored;
            const testing::ScopedFakeTestPartResultReporter quiet(&ignored);
            GetParam().walk(client);
        }
        client.network.server = standin;
        // The URL stays empty when the walk never got as far as its victim, and then there is no
        // reply to deliver.
        if (fault.sequel == NetworkFault::Nothing || strickenUrl.empty()) return;

        // The order matters: the loading layer is closed, the windows are cleaned and any
        // superseding request is sent before the held reply comes.
        client.wait(kOneSecond);
        if (client.rt().load_Ctrl) client.tap("loading.loadclose");
        client.rt().cleanMC();
        if (fault.sequel == NetworkFault::IsSuperseded)
            FuncSetData::getData(client.rt(), {.action = "power"});
        const bool arrived = client.network.answer(strickenUrl, trueReply);
        EXPECT_FALSE(arrived && fault.sequel == NetworkFault::IsSuperseded);
    }
};

TEST_P(NetworkFaultTest, ThePlayerCanAlwaysCarryOn) {
    long actions = 0;
    {
        Client client;
        GetParam().walk(client);
        actions = std::ranges::count_if(client.network.urls, isAction);
        if (actions == 0) return;
        kick(client);
        EXPECT_TRUE(client.rt().server_Login_Ctrl);
        // Login may stand alone or together with the logout window; anything more was left behind.
        EXPECT_EQ(client.rt().children().size(), client.rt().server_Logout_Ctrl ? 2u : 1u)
            << "a window outlived the kick";
        expectPlayerCanStartOver(client);
    }
    // The loop finds the sample by its address, so this must refer into kFaults and not to a copy.
    const NetworkFault& sample = dice.pick(kFaults);
    for (const NetworkFault& fault : kFaults) {
        if (!isLongRun() && &fault != &sample) continue;
        SCOPED_TRACE(fault.name);
        Client client;
        walkInto(fault, actions, client);
        expectPlayerCanStartOver(client);
        expectNoSecretKept(client);
    }
}

FOR_THE_TOUR(NetworkFaultTest);

}  // namespace
