#pragma once

#include "standin/model/Player.h"

namespace standin {

enum class Bag { Gifts = 1, Materials = 2, Runes = 4, Fragments = 10 };

struct Zone {
    int id = 0;
    std::string name;
    int state = 0;  // 1 running, 2 new, 3 hot, anything else stopped

    bool open() const { return state >= 1 && state <= 3; }
};

// The player levels at which things open, by their index on the wire.
struct Unlocks {
    std::vector<int> menu, battle, teamSlots, bags, palace, guild, market, improvement, characterTabs,
        equipmentTabs, difficulties;
};

struct CardDesign {
    int id = 0;
    std::string name;
    bool male = false;
};

struct ItemDesign {
    int id = 0;
    std::string name;
    std::string description;
    Bag bag = Bag::Materials;
    Amount silver = 0;  // what selling one brings
    Amount gold = 0;    // what the gold shop asks
    Bundle contents;    // of a gift
};

struct Act {
    std::string name;
    int guard = 0;
    int map = 0;
    int equipment = 0;
    std::string taunt;
};

struct Lesson {
    int stage = 0;
    int level = 0;
    std::string endedBy;  // the action key
    Bundle props;         // given on reaching the level, so that the guide finds what it points at
};

struct DrawTier {
    int level = 1;
    std::vector<int> grades;
    std::vector<int> stars;  // one value, or the least and the most
    Bundle price;
};

struct Offer {
    Bundle goods;  // one card or one item
    Bundle price;
};

struct Recipe {
    int result = 0;
    int fragment = 0;
    int needed = 0;
    Amount silver = 0;
};

struct RewardPack {
    int item = 0;
    std::string name;
    std::string hint;
    std::string description;
    std::vector<Card> cards;
};

struct LadderRank {
    int lastPlace = 0;
    std::string title;
    Bundle reward;
};

struct Boss {
    int design = 0;
    int stars = 0;
    Amount health = 0;
};

struct Task {
    Deed deed = Deed::Campaign;
    std::string title;
    int goal = 1;  // a count of deeds; for a main task a player level
    Bundle reward;
};

struct KeepGift {
    std::string name;
    Seconds wait = 0;
    Bundle contents;
};

struct PriceTier {
    int yuan = 0;
    Amount gold = 0;
    std::string methods;  // flags for Alipay, SMS, UnionPay and Tenpay
};

struct TopUpAward {
    Amount toppedUp = 0;
    Card card;
};

struct Banner {
    std::string picture;
    int link = 0;
};

// What the game is made of (data/catalogue.json). It never changes while the servers run.
struct Catalogue {
    std::vector<Zone> zones;
    Unlocks unlocks;
    Amount renameGold = 0;
    Amount guildGold = 0;
    std::vector<int> vipThresholds;
    std::vector<CardDesign> cards;
    std::vector<ItemDesign> items;
    std::vector<int> companions;
    std::vector<Lesson> lessons;
    std::vector<int> minions;
    std::vector<Act> acts;
    std::vector<DrawTier> drawTiers;
    std::vector<Offer> offers;
    std::vector<Recipe> recipes;
    Boss worldBoss;
    std::vector<RewardPack> bossPacks;
    std::vector<RewardPack> arenaPacks;
    std::vector<LadderRank> ladderRanks;
    std::vector<Boss> guildBosses;
    std::vector<Bundle> flagRewards;
    std::vector<Bundle> greetings;
    std::vector<Task> mainTasks;
    std::vector<Task> sideTasks;
    std::vector<KeepGift> keepGifts;
    std::map<std::string, Bundle> giftCodes;
    std::vector<PriceTier> priceTiers;
    std::vector<TopUpAward> topUpAwards;
    std::vector<Banner> banners;
    std::vector<std::string> news;

    // Both refuse an unknown id.
    const CardDesign& card(int design) const;
    ItemDesign item(int id) const;  // a character's id gives its fragment
    std::vector<int> designsOf(Kind kind) const;
};

const Catalogue& catalogue();

// How many of these rising thresholds the value has reached.
int stepsReached(const std::vector<int>& thresholds, Amount value);

}  // namespace standin
