#pragma once

#include "standin/answers/Call.h"

namespace standin {

struct Fighter {
    Card card;
    Stats stats{};
    int skill = 0;      // a skill's design; 0: none
    std::string says;   // before the first blow
    std::string drops;  // the counts of silver, experience, cards and items, as a comma list
    Amount wounds = 0;

    Amount health() const { return stats[Health] - wounds; }
};

using Camp = std::vector<Fighter>;

struct Matchup {
    Camp own;
    Camp foes;
    std::string foeName;
    std::string foeTitle;
    int rounds = 12;
};

struct Outcome {
    bool won = false;
    int stars = 0;  // 3 when nobody of the own camp fell, won or not
    Amount damageDealt = 0;

    int starsIfWon() const { return won ? stars : 0; }
};

// The player's team. Refuses while nobody is in it.
Camp campOf(const Player& player);

// A foe that the camp fells with about this many blows, so that every fight is worth watching.
Fighter foeFor(const Camp& camp, const Card& card, int blows);

// One of the rivals nearest to the player in power.
const Player& rivalFor(Call& call);

// Each of these plays a fight and puts its record into the reply.
Outcome fight(Call& call, Matchup matchup);
Outcome duel(Call& call, const Player& opponent);
Outcome fightBoss(Call& call, const Boss& boss, Amount wounds);

// Gives the spoils and puts them into the reply as the fight's result.
void settle(Call& call, int stars, const Bundle& spoils);

}  // namespace standin
