#pragma once

#include <array>

#include "core/records/Record.h"

/// The player's own guild: `oCgb`.
class GuildCard : public Record {
public:
    using Record::Record;

    Value name() const { return data["n"]; }
    Value level() const { return data["l"]; }
    Value master() const { return data["u1"]; }
    /// Empty while the seat is free.
    std::array<Value, 2> viceMasters() const { return {data["u2"], data["u3"]}; }
    Value memberCount() const { return data["m"]; }
    Value contribution() const { return data["g"]; }
    Value contributionToNextLevel() const { return data["a"]; }
    /// Above 0 while the player has yet to set management data: the role that it is asked of.
    Value managementPrompt() const { return data["p"]; }
};
