#pragma once

#include "core/records/Record.h"
#include "toolkit/views/Quality.h"

/// The comma list that describes the boss of the world or of a flag fight.
class BossCard : public Record {
public:
    explicit BossCard(const Value& text) : Record(text.split()) {}

    CardFace face() const { return {.templateId = data[0], .grade = data[3]}; }
    bool hasKind() const { return data[4].isSet(); }
    CardKind kind() const { return cardKindOf(data[4]); }
    std::string name() const { return data[5].text(); }
};
