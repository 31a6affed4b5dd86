#pragma once

#include "standin/model/Guild.h"
#include "standin/model/Player.h"

namespace standin {

struct Account {
    int id = 0;
    std::string name;
    std::string password;  // a hash; empty for the accounts of store platforms
    bool guest = false;

    bool operator==(const Account&) const = default;
};

struct WorldMessage {
    int sender = 0;  // 0 for a notice of the system
    std::string text;
    Card link;  // design 0: none

    bool operator==(const WorldMessage&) const = default;
};

// Everything that outlasts a restart. All zones share it.
struct State {
    std::vector<Account> accounts;
    std::vector<Player> players;  // the rivals among them have no account
    std::vector<int> ladder;      // player ids by fame
    std::vector<Guild> guilds;
    std::vector<WorldMessage> messages;  // newest first
    int lastId = 0;                      // of players, guilds and orders

    void admit(Player player);  // at the foot of the ladder
    Player& player(int id);     // refuses an unknown id
    const Player& player(int id) const;
    const Player* playerNamed(const std::string& name) const;
    bool isRival(int playerId) const;

    int placeOf(const Player& player) const;  // on the fame ladder, from 1
    const std::string& titleOf(const Player& player) const;

    Guild* guildOf(int playerId);
    Guild* guildAppliedTo(int playerId);
    Role roleOf(int playerId);

    bool operator==(const State&) const = default;
};

// Puts a line at the head of a list that keeps only its newest `kept`.
template <typename Line>
void pushNewest(std::vector<Line>& lines, Line line, std::size_t kept) {
    lines.insert(lines.begin(), std::move(line));
    if (lines.size() > kept) lines.resize(kept);
}

}  // namespace standin
