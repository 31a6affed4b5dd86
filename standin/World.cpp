/*
 * Answers a URL by the last step of its path: pictures and packages come straight from files, and
 * the .php names work on the game state. `Scripts` holds that state together with the dice and the
 * sessions, and a mutex lets one state request in at a time. Requests that may change the state go
 * through `transact`, which saves the result or puts the earlier state back.
 */
#include "standin/World.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include "standin/answers/Accounts.h"
#include "standin/answers/Routes.h"
#include "standin/answers/WorldBoard.h"
#include "standin/model/DataFiles.h"
#include "standin/model/Seed.h"
#include "standin/model/StateFile.h"

namespace standin {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr const char* kPlainText = "text/plain; charset=utf-8";

Response notFound() {
    return {kNotFound, kPlainText, "not found"};
}

Response picture(const std::string& name) {
    const std::string_view bytes = dataFile(name);
    // Empty bytes mean that there is no such picture.
    return bytes.empty() ? notFound() : Response{kOk, "image/png", std::string(bytes)};
}

// `name` is the last step of a path, so it cannot lead out of the folder.
Response package(const std::string& folder, const std::string& name) {
    std::ostringstream bytes;
    // Streaming a file buffer that yields no characters sets the fail bit, so a file that cannot
    // be opened ends as a 404 here.
    if (folder.empty() || !(bytes << std::ifstream(folder + "/" + name, std::ios::binary).rdbuf()))
        return notFound();
    return {kOk, "application/zip", std::move(bytes).str()};
}

Response encoded(const Wire& reply) {
    return {kOk, kPlainText, "v=" + percentEncoded(reply.json())};
}

}  // namespace

class World::Scripts {
public:
    // `options` is declared before `dice`, so it is already filled when the dice take their seed
    // from it. The state comes last because seeding it uses both the clock and the dice.
    explicit Scripts(Options chosen) : options(std::move(chosen)), dice(options.seed) {
        std::optional<State> saved = loadState(options.stateFile);
        state = saved ? std::move(*saved) : seedState(now(), dice);
    }

    Response answer(const Request& request) {
        const std::string& file = request.file();
        if (file.ends_with(".png")) return picture(file);
        if (file.ends_with(".pack")) return package(options.packageFolder, file);
        // Files are served before the lock, as they touch neither state nor dice. Everything below
        // shares both.
        const std::scoped_lock turn(mutex);
        const Visit visit{request, state, dice, now()};
        if (file == "member.php") return transact(request, [&] { return accounts.signIn(visit); });
        if (file == "login.php") return transact(request, [&] { return accounts.enterZone(visit); });
        if (file == "ac.php") return transact(request, [&] { return act(visit); });
        if (file == "an.php") return encoded({{"scroll", worldMessages(state, request)}});
        return notFound();
    }

private:
    Seconds now() const { return options.now ? options.now() : std::time(nullptr); }

    Wire act(const Visit& visit) {
        // A missing or outdated session key yields no player, and the client is told to sign in
        // again.
        if (Player* player = accounts.playerInSession(visit)) return answerPlayer(visit, *player);
        return {{"er", 1}, {"stat", "登录已失效，请小主重新登录。"}};
    }

    // A request changes the state as a whole or not at all, so an answer may refuse at any point.
    Response transact(const Request& request, const std::function<Wire()>& work) {
        State before = state;
        std::string verdict;
        try {
            const Wire reply = work();
            // Saving happens inside the `try`, so an exception from it undoes the change in memory
            // too. An unchanged state is not written.
            if (state != before) saveState(state, options.stateFile);
            return encoded(reply);
        } catch (const Refusal& refusal) {
            verdict = refusal.what();
        } catch (const std::exception& fault) {
            std::fprintf(stderr, "stand-in: %s failed: %s\n", request.file().c_str(), fault.what());
            verdict = "服务器繁忙，请稍后再试。";
        }
        // Only `state` goes back. The dice keep their draws, and the session keys live in
        // `accounts`, outside the state.
        state = std::move(before);
        // A refusal still travels with status 200; its text is in "stat".
        return encoded(replyTo(request).set("stat", verdict));
    }

    Options options;
    Dice dice;
    State state;
    Accounts accounts;
    std::mutex mutex;
};

World::World(Options options) : scripts(std::make_unique<Scripts>(std::move(options))) {}

// Defined here because deleting `Scripts` needs its complete type, which the header lacks.
World::~World() = default;

Response World::answer(const std::string& url) {
    return scripts->answer(Request(url));
}

}  // namespace standin
