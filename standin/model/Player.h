#pragma once

#include <set>
#include <string>

#include "standin/model/Calendar.h"
#include "standin/model/Card.h"

namespace standin {

constexpr int kTeamSlots = 6;
constexpr int kDifficulties = 5;
constexpr int kLongestPlayerName = 35;
constexpr Seconds kStaminaPeriod = 5 * kMinute;

// Card ids; 0 is an empty place.
struct TeamSlot {
    int character = 0;
    std::array<int, 6> equipment{};
    std::array<int, 3> skills{};

    std::vector<int> cards() const;
    bool operator==(const TeamSlot&) const = default;
};

// What daily tasks count. The numbers are the task types of the wire.
enum class Deed {
    Campaign = 1,
    Recruit,
    DrawSkill,
    Compose,
    Guild,
    Palace,
    Arena,
    WorldBoss,
    TopUp,
    ImproveCharacter,
    ImproveEquipment,
    ImproveSkill,
    Ladder,
    Plunder,
    UseGift,
    BuyStamina,
    Exchange,
};

// Everything that starts afresh at midnight.
struct Today {
    int dayNumber = 0;
    std::map<Deed, int> deeds;
    std::set<int> claimedTasks;
    int taskRefreshes = 0;
    std::set<int> mealsEaten;  // by the hour at which they are served
    bool worshipped = false;
    bool greetingClaimed = false;
    Amount bossDamage = 0;
    int arenaStreak = 0;
    Amount plunderedGold = 0;
    bool treasuryCollected = false;
    std::map<int, int> guildBossFights;

    int count(Deed deed) const { return deeds.contains(deed) ? deeds.at(deed) : 0; }
    bool operator==(const Today&) const = default;
};

struct Mail {
    int id = 0;
    std::string title;
    std::string text;
    Bundle attachment;
    Seconds sentAt = 0;
    bool claimed = false;

    bool claimable() const { return !claimed && attachment != Bundle{}; }
    bool operator==(const Mail&) const = default;
};

struct PalaceClocks {
    Seconds restingSince = 0;
    Seconds alchemyReadyAt = 0;
    Seconds huntingReadyAt = 0;
    Seconds fishingReadyAt = 0;

    bool operator==(const PalaceClocks&) const = default;
};

struct Player {
    int id = 0;  // also the id of its account
    std::string name;
    int level = 1;
    Amount experience = 0;
    Amount gold = 0;
    Amount silver = 0;
    Amount tokens = 0;
    Amount cultivationPoints = 0;
    int stamina = 0;
    Seconds staminaCountedAt = 0;
    Seconds registeredAt = 0;
    int lesson = 0;  // the stage of the guide that is due next; 0 once the guide is over

    std::vector<Card> cards;
    int lastCardId = 0;
    std::array<TeamSlot, kTeamSlots> team;
    Items items;

    int difficulty = 1;
    std::array<std::string, kDifficulties> gateStars;  // one digit for each gate won, in the campaign's order
    int arenaPoints = 0;

    Today today;
    PalaceClocks palace;
    std::vector<Mail> mail;
    int greetings = 0;  // days of this month on which the player came
    int mainTask = 0;
    int keepGift = 0;
    Seconds keepGiftOpensAt = 0;
    std::set<std::string> redeemed;  // gift codes, store receipts and weekly awards
    std::set<int> checkIns;          // day numbers of the last two weeks

    Amount toppedUp = 0;
    int topUpAwards = 0;
    std::map<std::string, int> openOrders;  // price tier by order id

    int vip() const;
    int maxStamina() const;
    Amount experienceToLevelUp() const;
    int unlockedSlots() const;
    Amount held(int item) const;

    // Both refuse the id of a card that the player does not own.
    Card& card(int cardId);
    const Card& card(int cardId) const;
    bool inUse(const Card& card) const;
    Stats memberStats(const TeamSlot& slot) const;
    int power() const;

    // Regrows stamina and begins a new day when one has come.
    void catchUp(Seconds now);
    // Refuses when anything of the price is lacking.
    void pay(const Bundle& price);
    void receive(const Bundle& gift);
    void send(Mail letter, Seconds now);

    bool operator==(const Player&) const = default;
};

}  // namespace standin
