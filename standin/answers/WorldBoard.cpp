#include "standin/answers/WorldBoard.h"

#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr std::size_t kMessagesKept = 40;
constexpr std::size_t kMessagesShown = 10;
constexpr int kLongestMessage = 35;

enum Filter { NoticesOnly = 1, PlayersOnly = 2 };

Wire notice(const WorldMessage& message) {
    Wire line{{"t", 1}, {"c", message.text}};
    return message.link.design == 0 ? line : line.set("ccb", cardLink(message.link));
}

Wire spoken(const State& state, const WorldMessage& message) {
    const Player& sender = state.player(message.sender);
    const bool honoured = state.titleOf(sender) != catalogue().ladderRanks.back().title;
    return {{"t", 2},           {"c", message.text},
            {"s", "[世界] "},   {"h", honoured ? state.titleOf(sender) : ""},
            {"n", sender.name}, {"v", sender.vip() > 0 ? textOf(sender.vip()) : ""},
            {"u", sender.id}};
}

void read(Call& call) {
    call.reply.set("scroll", worldMessages(call.state, call.request));
}

void post(Call& call) {
    pushNewest(call.state.messages, {call.player.id, call.request.typed("b", "留言", kLongestMessage)},
               kMessagesKept);
    read(call);
}

}  // namespace

Wire worldMessages(const State& state, const Request& request) {
    const int filter = request.number("c");
    Wire::List lines;
    for (const WorldMessage& message : state.messages) {
        const bool isNotice = message.sender == 0;
        if (filter == (isNotice ? PlayersOnly : NoticesOnly) || lines.size() == kMessagesShown) continue;
        lines.push_back(isNotice ? notice(message) : spoken(state, message));
    }
    return {{"ts", lines}};
}

void announce(State& state, const std::string& text, const Card& link) {
    pushNewest(state.messages, {.text = text, .link = link}, kMessagesKept);
}

Routes worldBoardRoutes() {
    return {{"scroll", read}, {"i2", post}};
}

}  // namespace standin
