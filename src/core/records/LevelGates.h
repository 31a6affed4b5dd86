/*
 * Tells whether the player's level has opened a feature, from the server's lists of unlock levels.
 * Each public lookup picks a list by its key and a place in it, and `gate` pairs the level found
 * there with the player's own. The caller then asks the resulting `LevelGate`.
 */
#pragma once

#include "core/records/CardLists.h"
#include "core/records/Player.h"
#include "core/state/SessionState.h"

/// The level at which one feature opens, held against the player's.
struct LevelGate {
    Value level;
    int playerLevel;

    // With a required level of 10, a player at 10 finds the feature open and new, one at 11 open
    // but no longer new.
    bool isOpen() const { return playerLevel >= level.toInt(); }
    /// The feature has opened with this very level, and is marked as new.
    bool isNew() const { return playerLevel == level.toInt(); }
};

/// The unlock levels and gold prices: `oCul`.
class LevelGates : public Record {
public:
    // The player's level is read once, here; after a level-up, gates must come from a newly built
    // object.
    explicit LevelGates(const SessionState& rt)
        : Record(rt.oCul), playerLevel(Player{rt.oCub}.level().toInt()) {}

    // The enumerators here and below are positions in the server's lists, so their numbers must
    // not shift.
    enum class Menu { Palace = 3, Guild, Market, Improve, WorldMessages };
    enum class Battle { Campaign, WorldBoss, Arena, Ladder, Plunder };
    enum class Guild { Join, Create };
    // Position 2 has no name here, hence the explicit numbers.
    enum class Market { Recruit = 0, Bless = 1, Shop = 3, Compose = 4 };

    LevelGate menu(Menu entry) const { return gate("a", static_cast<int>(entry)); }
    LevelGate battle(Battle entry) const { return gate("b", static_cast<int>(entry)); }
    LevelGate teamSlot(int slot) const { return gate("c", slot); }
    LevelGate storeTab(int tab) const { return gate("d", tab); }
    LevelGate palaceBuilding(int building) const { return gate("e", building); }
    LevelGate guild(Guild entry) const { return gate("f", static_cast<int>(entry)); }
    LevelGate market(Market entry) const { return gate("g", static_cast<int>(entry)); }

    LevelGate improving(CardKind kind) const { return gate("h", indexOfKind(kind)); }
    LevelGate characterStars() const { return gate("h1", 3); }
    LevelGate cultivating() const { return gate("h1", 4); }
    LevelGate decomposing() const { return gate("h1", 5); }
    LevelGate equipmentStars() const { return gate("h2", 2); }

    Value renamePrice() const { return data["pg"][0]; }
    Value guildPrice() const { return data["pg"][1]; }

private:
    LevelGate gate(std::string_view list, int index) const { return {data[list][index], playerLevel}; }

    int playerLevel;
};
