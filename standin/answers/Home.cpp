/*
 * Answers the requests for the home screen, the activity board and the news, building the replies
 * from the catalogue. Nothing here changes the player; home gathers several records in one reply,
 * and the other two send a single list each.
 */
#include "standin/answers/Areas.h"

namespace standin {
namespace {

constexpr int kPollSeconds = 10;

Wire::List levels(const std::vector<int>& gates) {
    return {gates.begin(), gates.end()};
}

// The last entry differs from the rest: it holds two gold prices, for renaming and for founding a
// guild, and no levels.
Wire unlockLevels() {
    const Unlocks& unlocks = catalogue().unlocks;
    return {{"a", levels(unlocks.menu)},
            {"b", levels(unlocks.battle)},
            {"c", levels(unlocks.teamSlots)},
            {"d", levels(unlocks.bags)},
            {"e", levels(unlocks.palace)},
            {"f", levels(unlocks.guild)},
            {"g", levels(unlocks.market)},
            {"h", levels(unlocks.improvement)},
            {"h1", levels(unlocks.characterTabs)},
            {"h2", levels(unlocks.equipmentTabs)},
            {"pg", Wire::List{catalogue().renameGold, catalogue().guildGold}}};
}

Wire companion(int design) {
    constexpr int kBigPicture = 1;
    return {{"i", design}, {"n", catalogue().card(design).name}, {"c", commas(design, 1, 1, 1, kBigPicture)}};
}

void home(Call& call) {
    call.reply.add({{"cfg", {{"st", kPollSeconds}, {"cs", listOf(catalogue().companions, companion)}}},
                    {"cul", unlockLevels()},
                    {"ctb", teamBar(call.player)},
                    {"taskdes", actDescriptions()}});
}

void activityBoard(Call& call) {
    const auto page = [&](const Banner& banner) {
        // The picture's address starts with the origin of the request itself, so the client
        // fetches it from the host it already talks to.
        return Wire{{"p", call.request.origin() + "/activity/" + banner.picture}, {"f", banner.link}};
    };
    call.reply.set("board", {{"ts", listOf(catalogue().banners, page)}});
}

void news(Call& call) {
    Seconds published = call.now;
    const auto line = [&](const std::string& text) {
        // News lines carry no date of their own. Each call steps the shared time back a day before
        // using it, so the first line is dated yesterday and the second the day before; this needs
        // the lines to be visited in order.
        return Wire{{"c", text}, {"d", Date(published -= kDay).monthAndDay()}};
    };
    call.reply.set("news", {{"ts", listOf(catalogue().news, line)}});
}

}  // namespace

Routes homeRoutes() {
    return {{"home", home}, {"board", activityBoard}, {"news", news}};
}

}  // namespace standin
