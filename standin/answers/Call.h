#pragma once

#include "standin/model/Catalogue.h"
#include "standin/model/Dice.h"
#include "standin/model/Refusal.h"
#include "standin/model/State.h"
#include "standin/wire/Request.h"
#include "standin/wire/Wire.h"

namespace standin {

// One request, with everything that answering it may use.
struct Visit {
    const Request& request;
    State& state;
    Dice& dice;
    Seconds now;
};

// A request of a signed-in player, and the reply that its answer fills.
struct Call : Visit {
    Player& player;
    Wire reply;

    // Both refuse a player who is in no guild.
    Guild& guild() const;
    Member& membership() const;

    // Gives the gift and returns it as it came out: the guide limits experience and adds its props.
    Bundle grant(Bundle gift);
    // Gives the gift and has the rewards popup show it.
    void award(const Bundle& gift);
    void toast(const std::string& text) { reply.set("stat", text); }
    // Counts toward the daily tasks.
    void did(Deed deed, int times = 1) { player.today.deeds[deed] += times; }
};

using Answer = void (*)(Call&);

// Answers by the request's action, or by its key where it has one.
using Routes = std::map<std::string, Answer>;

}  // namespace standin
