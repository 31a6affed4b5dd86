/*
 * Answers the palace's requests and counts the buildings that have something to collect. Worship
 * pays once a day, rest pays by elapsed time, and three workshops yield an item when their clocks
 * run out. An action checks its condition, moves its flag or clock, and then calls reward, which
 * awards the yield and sends the palace again. The flag or clock has to move before that call, or
 * the reply would still show the old state.
 */
#include <algorithm>

#include "standin/answers/Areas.h"

namespace standin {
namespace {

constexpr const char* kNotReady = "时辰未到，请小主稍后再来。";
constexpr Amount kWorshipGold = 10;
constexpr Amount kWorshipSilver = 5000;
constexpr int kWorshipDoubleVip = 2;
constexpr int kRestDoubleVip = 3;
constexpr Seconds kShortestRest = 5 * kMinute;
// Five minutes of rest, the least accepted, give 300 / 5 = 60 experience; a full day, the most
// counted, gives 17280.
constexpr Seconds kRestPerExperience = 5;

// A building that yields one fragment whenever its period has run.
struct Workshop {
    // A pointer to member names the clock without naming a player, so the same functions can read
    // and set it for anyone.
    Seconds PalaceClocks::*readyAt;
    int unlockIndex;
    Seconds period;
    Amount silver;
    int doubleVip;
    // The yield is an item id rolled between these two; equal ends always give the same item.
    int firstYield;
    int lastYield;
};

// These constants have static storage, which lets them serve as reference template arguments of
// tend.
constexpr Workshop kAlchemy{&PalaceClocks::alchemyReadyAt, 2, 30 * kMinute, 0, 4, 20005, 20005};
constexpr Workshop kHunting{&PalaceClocks::huntingReadyAt, 3, kHour, 0, 6, 32004, 32006};
constexpr Workshop kFishing{&PalaceClocks::fishingReadyAt, 4, 10 * kMinute, 200, 5, 32001, 32006};

// A clock that has already passed gives 0, never a negative wait: ready at 1000, the wait is 100
// at 900 and 0 at 1100.
Seconds waitFor(const Workshop& workshop, const Player& player, Seconds now) {
    return std::max<Seconds>(player.palace.*workshop.readyAt - now, 0);
}

bool ready(const Workshop& workshop, const Player& player, Seconds now) {
    return player.level >= catalogue().unlocks.palace.at(workshop.unlockIndex) &&
           waitFor(workshop, player, now) == 0;
}

Seconds rested(const Player& player, Seconds now) {
    return std::clamp<Seconds>(now - player.palace.restingSince, 0, kDay);
}

void palace(Call& call) {
    const Player& player = call.player;
    call.reply.set("palace", {{"ct1", !player.today.worshipped},
                              {"cv1", commas(kWorshipGold, kWorshipSilver)},
                              {"ct2", rested(player, call.now)},
                              {"ct3", waitFor(kAlchemy, player, call.now)},
                              {"ct4", waitFor(kHunting, player, call.now)},
                              {"ct5", waitFor(kFishing, player, call.now)},
                              {"cv5", commas(kFishing.period, kFishing.silver)}});
}

void reward(Call& call, const Bundle& yield, int doubleVip) {
    call.award(yield.times(call.player.vip() >= doubleVip ? 2 : 1));
    call.did(Deed::Palace);
    palace(call);
}

void worship(Call& call) {
    require(!call.player.today.worshipped, "小主今日已经参拜过了。");
    call.player.today.worshipped = true;
    reward(call, {.gold = kWorshipGold, .silver = kWorshipSilver}, kWorshipDoubleVip);
}

void rest(Call& call) {
    // The time must be read before restingSince is reset, or it would be zero. Seconds short of a
    // full point are lost: 303 seconds give 60 points and the count starts afresh.
    const Seconds time = rested(call.player, call.now);
    require(time >= kShortestRest, kNotReady);
    call.player.palace.restingSince = call.now;
    reward(call, {.experience = time / kRestPerExperience}, kRestDoubleVip);
}

template <const Workshop& workshop>
void tend(Call& call) {
    require(ready(workshop, call.player, call.now), kNotReady);
    call.player.pay({.silver = workshop.silver});
    // The period runs from the moment of collecting, so a workshop left alone for hours still
    // holds one yield.
    call.player.palace.*workshop.readyAt = call.now + workshop.period;
    reward(call, {.items = {{call.dice.between(workshop.firstYield, workshop.lastYield), 1}}},
           workshop.doubleVip);
}

}  // namespace

// Adds up five yes-or-no conditions, so the result runs from 0 to 5. Below the first unlock level
// it is 0, even though worship and rest have no level check of their own.
int readyBuildings(const Player& player, Seconds now) {
    if (player.level < catalogue().unlocks.palace.front()) return 0;
    return !player.today.worshipped + (rested(player, now) >= kShortestRest) + ready(kAlchemy, player, now) +
           ready(kHunting, player, now) + ready(kFishing, player, now);
}

Routes palaceRoutes() {
    return {{"palace", palace},     {"k1", worship},        {"k2", rest},
            {"k3", tend<kAlchemy>}, {"k5", tend<kHunting>}, {"k6", tend<kFishing>}};
}

}  // namespace standin
