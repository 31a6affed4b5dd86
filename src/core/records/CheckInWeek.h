/*
 * Reads a week of check-ins and its award from a reply, where small numeric flags hold the states
 * and a comma list holds the award card.
 */
#pragma once

#include "core/records/Presence.h"
#include "core/records/Record.h"
#include "toolkit/views/Quality.h"

class CheckInDay : public Record {
public:
    using Record::Record;

    Value number() const { return data["d"]; }
    bool isMissed() const { return data["t"] == 0; }
    // Two flag values both count as checked in.
    bool isCheckedIn() const { return data["t"] == 1 || data["t"] == 2; }
    bool isToCome() const { return data["t"] == 3; }
};

/// A week of check-ins, an entry of `oCheckin`.
class CheckInWeek : public Record {
public:
    using Record::Record;

    /// The values of `currentPalaceSignType`.
    static constexpr int kThisWeek = 1, kLastWeek = 2;
    // Turns the list around: `day(0)` reads entry 6 and `day(6)` entry 0, so a weekday must lie
    // between 0 and 6.
    static constexpr int kDays = 7;

    bool isLastWeek() const { return data["t"] == kLastWeek; }
    // False for every day of last week, whatever its `d` says.
    bool isToday(int weekday) const { return data["t"] == kThisWeek && data["d"] == weekday; }
    /// The days come from the last weekday back to the first.
    CheckInDay day(int weekday) const { return CheckInDay{data["ts"][kDays - 1 - weekday]}; }
    Value makeUpPrice() const { return data["g"]; }

    bool hasAwardCard() const { return isSetByValue(data["c"]); }
    CardKind awardKind() const { return cardKindOf(data["c"].split()[5]); }
    CardFace awardCard() const {
        const Value fields = data["c"].split();
        // "12,5,3,2,Sword,1" gives template 12, level 5, three stars, grade 2 and the name Sword;
        // `awardKind` reads the final 1.
        return {.templateId = fields[0],
                .level = fields[1],
                .name = fields[4],
                .stars = fields[2],
                .grade = fields[3]};
    }
    Value awardText() const { return data["m"]; }
    bool isAwardClaimed() const { return data["f"] == 1; }
    bool isAwardDue() const { return data["f"] == 2; }
};
