#pragma once

#include "support/Client.h"

/// A signed-in player, and the pieces of the battle replies.
class BattleTest : public ClientTest {
protected:
    /// A fighter with 100 hit points. A foe drops 30 silver and one card.
    static std::string fighter(int slot) {
        return R"({"b": ")" + std::to_string(slot) + R"(", "c": )" + (slot < 200 ? "102001" : "102007") +
               R"(, "h": "100/100", "n": "F)" + std::to_string(slot) +
               R"(", "a": "9,2", "s": 1, "d": "30,0,1,0"})";
    }

    /// The key `pbattle`: 101 and 102 against 201 and 202.
    static std::string record(const std::string& rounds = "[]") {
        return R"("pbattle": {"us": [)" + fighter(101) + "," + fighter(102) + R"(], "ps": [{"es": [)" +
               fighter(201) + "," + fighter(202) + R"(], "ts": )" + rounds + "}]}";
    }

    /// The key `task`. `stars` has a digit for each gate of each act; a fight costs 6.
    static std::string progress(const std::string& position, const std::string& stars) {
        std::string acts;
        for (std::size_t at = 0; at < stars.size(); ++at) {
            const std::string act = std::to_string(at / 5 + 1);
            acts += at % 5 > 0 ? "," : (at > 0 ? "]}," : "") + (R"({"b": )" + act) + R"(, "ts": [)";
            acts +=
                R"({"i": ")" + act + "000" + std::to_string(at % 5 + 1) + R"(", "s": ")" + stars[at] + "\"}";
        }
        return R"("task": {"t": "2", "a": "1", "p": "6", "l": "20,30,40,50", "c": ")" + position +
               R"(", "ps": [)" + acts + "]}]}";
    }

    void openHub(const std::string& player = "{}") {
        signIn(R"({"cub": )" + player + R"(, "taskdes": {"ts": [
            {"b": "1", "n": "初入宫门", "c": "102004,教习嬷嬷", "m": "1001"},
            {"b": "2", "n": "御园惊梦", "c": "104003,梅妃", "m": "1002"}]}})");
        tap("menu.menubtn1");
        sent();
    }

    void openMap(const std::string& position, const std::string& stars, const std::string& player = "{}") {
        openHub(player);
        tap("副本");
        EXPECT_EQ(sent(), "task");
        reply("{" + progress(position, stars) + "}");
    }

    /// Answers a fight's request with an empty record and skips its playback.
    void skipToResult(const std::string& key, const std::string& otherKeys) {
        reply(R"({"key": ")" + key + "\"," + record() + "," + otherKeys + "}");
        waitFor("btn.btnbreak");
        tap("btn.btnbreak");
    }

    void tapBeside() { tapAt({200, 300}); }
    bool heard(const std::string& sound) const { return std::ranges::count(audio.effects, sound) > 0; }
};
