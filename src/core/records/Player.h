/*
 * Reads the player's figures from the server's object, and lets a caller patch the free meal and
 * the stamina in the raw `Value` itself.
 */
#pragma once

#include "core/records/Record.h"
#include "platform/io/Clock.h"

/// The signed-in player: `oCub`.
class Player : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    Value name() const { return data["n"]; }
    Value level() const { return data["l"]; }
    /// "now/max"
    Value experience() const { return data["e"]; }
    Value vipLevel() const { return data["v"]; }
    Value honour() const { return data["c"]; }
    Value gold() const { return data["g"]; }
    Value silver() const { return data["s"]; }
    Value greenTokens() const { return data["a"]; }
    Value power() const { return data["b"]; }
    /// "now/max"
    Value stamina() const { return data["p"]; }
    int secondsToNextStamina() const { return data["t"].toInt(); }
    bool hasFreeMeal() const { return data["f"] == 1; }
    /// -1 when no gift is left.
    Value secondsToKeepGift() const { return data["k"]; }
    // The server counts in seconds: 1700000000 becomes 1700000000000.
    Milliseconds registeredAt() const { return data["r"].toLong() * 1000; }

    static void offerFreeMeal(Value& player) { player.set("f", 1); }
    // Writes the same "now/max" text that `stamina` reads, so a maximum of 120 gives "120/120".
    static void fillStamina(Value& player, int maximum) {
        player.set("p", std::to_string(maximum) + "/" + std::to_string(maximum));
    }
};
