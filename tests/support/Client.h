#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Main.h"
#include "support/Driver.h"

namespace standin {
class Server;
class World;
}  // namespace standin

/// The real client, from its launcher on. The test scripts the servers' replies, or hands them to the
/// stand-in.
class Client : public Driver {
public:
    Client();
    ~Client();

    /// Starts, or restarts, the program with that settings file and waits for the hand-over.
    void launch(std::string_view settings = "{}");
    Main& rt() const { return *root; }
    /// Makes the running client the build of another platform, without a new hand-over.
    void becomePlatform(const std::string& gamePlat);
    bool hasRoot() const { return static_cast<bool>(root); }

    // Scripted replies.

    /// Goes from the launcher to home: player 7 "沈棠" at level 30, with every feature open since level 1.
    /// The members of `home`'s objects replace those of the usual reply: `signIn(R"({"cub": {"l": "9"}})")`.
    void signIn(std::string_view home = "{}", std::string_view settings = "{}");
    /// The steps of `signIn` after the account request has gone out.
    void answerAccountRequest(std::string_view changes = "{}");
    void enterZone(std::string_view home = "{}");
    /// Answers the request in flight on the main channel, and on the talk channel.
    void reply(std::string_view json);
    void replyToPoll(std::string_view json);

    /// The main-channel requests since the last call, each as its action and extra query and separated by
    /// spaces: "card&a=1", "action&key=b1&a=1&c=10001", "server&type=autoreg"; empty for none.
    std::string sent();
    /// The text of the toast; empty when none is up.
    std::string toast() const;
    /// Waits until the toast has gone.
    void outwaitToast();

    // The stand-in servers.

    enum class Wire { InProcess, Loopback };
    /// From now on the stand-in answers every request as soon as it is sent. Call it before `launch`; a
    /// second call changes nothing.
    void useStandin(Wire wire = Wire::InProcess);
    /// Goes from the launcher to the home of the stand-in's well-advanced account.
    void signInAsDemo(Wire wire = Wire::InProcess);
    /// Waits for the zone-join screen and starts the game.
    void startGame();

    /// A reply's body for a JSON text.
    static HttpResponse replyOf(std::string_view json);

private:
    Ref<Main> root;
    std::size_t urlsReported = 0;
    std::unique_ptr<standin::World> world;
    std::unique_ptr<standin::Server> server;
};

/// The fixture of every screen's tests.
class ClientTest : public testing::Test, public Client {};
