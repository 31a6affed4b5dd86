#pragma once

#include "screens/entry/MenuButtons.h"
#include "support/Client.h"

/// A client with scripted replies, and short ways to write cards.
class CardsFixture : public ClientTest {
protected:
    /// The members of a free card named "卡<id>". Those of `changes` come on top.
    static std::string card(int id, const std::string& changes = "") {
        Value record = Value::object({{"i", id},
                                      {"c", 102001},
                                      {"l", 5},
                                      {"n", "卡" + std::to_string(id)},
                                      {"s", 1},
                                      {"a", 3},
                                      {"f", "1.5"},
                                      {"t", "0"},
                                      {"m", 100}});
        const Value changed = Value::parse("{" + changes + "}").value();
        for (const auto& [key, value] : changed.members())
            record.set(key, value);
        return record.json();
    }
    static std::string cards(int firstId, int lastId) {
        std::string list = card(firstId);
        for (int id = firstId + 1; id <= lastId; ++id)
            list += "," + card(id);
        return list;
    }

    void replyWithCards(int kind, const std::string& list, const std::string& key = "card") {
        reply(R"({")" + key + R"(": {"a": )" + std::to_string(kind) + R"(, "ts": [)" + list + "]}}");
    }
    void tapAll(std::initializer_list<const char*> targets) {
        for (const char* target : targets)
            tap(target);
    }
    /// By whole rows of a card grid; a negative count goes back.
    void scroll(int rows) { drag({480, 280}, {480, 280 - 190.0 * rows}); }
};
