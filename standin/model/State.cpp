/*
 * Finds players, guilds and ranks in the shared state by searching its lists from the front.
 * Players and the ladder grow together through admit, and the ladder's order alone decides places
 * and titles. Guild lookups return null when nothing fits, while player lookups by id refuse.
 */
#include "standin/model/State.h"

#include <algorithm>

#include "standin/model/Catalogue.h"
#include "standin/model/Refusal.h"

namespace standin {
namespace {

constexpr const char* kNoSuchPlayer = "没有找到这位小主。";

// The member pointer selects which list to search, so members and applicants share one loop.
Guild* guildListing(std::vector<Guild>& guilds, std::vector<Member> Guild::*list, int playerId) {
    for (Guild& guild : guilds) {
        if (findById(guild.*list, playerId)) return &guild;
    }
    return nullptr;
}

}  // namespace

void State::admit(Player player) {
    ladder.push_back(player.id);
    // Growing the vector can invalidate references and pointers to players obtained earlier.
    players.push_back(std::move(player));
}

Player& State::player(int id) {
    return requireById(players, id, kNoSuchPlayer);
}

const Player& State::player(int id) const {
    return requireById(players, id, kNoSuchPlayer);
}

const Player* State::playerNamed(const std::string& name) const {
    for (const Player& player : players) {
        if (player.name == name) return &player;
    }
    return nullptr;
}

bool State::isRival(int playerId) const {
    return !findById(accounts, playerId);
}

int State::placeOf(const Player& player) const {
    // An id that is not on the ladder gets the place after the last.
    return static_cast<int>(std::ranges::find(ladder, player.id) - ladder.begin()) + 1;
}

const std::string& State::titleOf(const Player& player) const {
    const std::vector<LadderRank>& ranks = catalogue().ladderRanks;
    for (const LadderRank& rank : ranks) {
        // The first rank that reaches far enough wins, so ranks must be listed by rising
        // lastPlace. With 1 and 10, place 5 takes the second title.
        if (placeOf(player) <= rank.lastPlace) return rank.title;
    }
    // Places beyond the last rank share its title; the list must not be empty.
    return ranks.back().title;
}

Guild* State::guildOf(int playerId) {
    return guildListing(guilds, &Guild::members, playerId);
}

Guild* State::guildAppliedTo(int playerId) {
    return guildListing(guilds, &Guild::applicants, playerId);
}

Role State::roleOf(int playerId) {
    // Membership is checked before applications, so it wins if both exist. The inner lookup cannot
    // be null, as guildOf has just found this id among the members.
    if (Guild* guild = guildOf(playerId)) return findById(guild->members, playerId)->role;
    return guildAppliedTo(playerId) ? Role::Applicant : Role::None;
}

}  // namespace standin
