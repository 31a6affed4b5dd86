#pragma once

#include "core/records/CardRecord.h"
#include "core/records/Presence.h"
#include "core/records/Record.h"

/// What the card detail is given: a card, with flags for the actions that its opener offers.
class CardDetail : public Record {
public:
    using Record::Record;

    /// Which grid the change button opens.
    enum class Change { None, TeamSlot, Improvement };

    /// A team member, or a card that the member wears.
    static Value ofTeam(const CardRecord& card, CardKind kind) {
        Value flagged = card.value();
        flagged.set("t1", 1);
        flagged.set("t2", static_cast<int>(Change::TeamSlot));
        if (kind != CardKind::Character) flagged.set("t3", 1);
        return flagged;
    }
    static Value ofImprovement(const CardRecord& card) {
        Value flagged = card.value();
        flagged.set("t2", static_cast<int>(Change::Improvement));
        flagged.set("t4", 1);
        return flagged;
    }

    CardRecord card() const { return CardRecord(data); }
    bool offersImproving() const { return isSetByValue(data["t1"]); }
    Change change() const { return static_cast<Change>(data["t2"].toInt()); }
    bool offersUnloading() const { return isSetByValue(data["t3"]); }
    bool offersDecomposing() const { return isSetByValue(data["t4"]); }
};
