#pragma once

#include <algorithm>

#include "core/records/CardRecord.h"
#include "core/records/Record.h"

/// The team's slots: `oCtb`.
class TeamBar : public Record {
public:
    using Record::Record;

    /// More than this would stand far off the screen.
    static constexpr int kMaxSlots = 16;

    int slotCount() const { return std::min(data["s"].split().size(), kMaxSlots); }
    int unlockedCount() const { return data["n"].toInt(); }
    CardRecord member(int slot) const { return CardRecord{data["ts"][slot]}; }
};
