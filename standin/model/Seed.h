#pragma once

#include "standin/model/Dice.h"
#include "standin/model/State.h"

namespace standin {

struct RivalSeed {
    int id = 0;
    std::string name;
    int level = 1;
    Amount toppedUp = 0;
    std::vector<int> characters;
};

// data/seed.json. Its moments count from the start of the servers, and its passwords are not hashed yet.
struct Seed {
    std::vector<Account> accounts;
    Player veteran;  // the demo account's player
    int veteranPlace = 1;
    Player newcomer;
    std::vector<RivalSeed> rivals;  // in the order of the fame ladder
    std::vector<Guild> guilds;
    std::vector<WorldMessage> messages;
    int lastId = 0;
};

const Seed& seed();

State seedState(Seconds now, Dice& dice);

// One of the seed's players, with its clocks set going.
Player playerFrom(Player model, Seconds now);

}  // namespace standin
