#pragma once

#include "core/records/Record.h"
#include "toolkit/views/Quality.h"

/// A gate by its act and its number within the act, both from 1.
struct GateId {
    static constexpr int kIdsPerAct = 10000;

    int act, number;

    static GateId of(int id) { return {id / kIdsPerAct, id % kIdsPerAct}; }
    int id() const { return Value(std::int64_t{act} * kIdsPerAct + number).toInt(); }
};

class GateRecord : public Record {
public:
    using Record::Record;

    static constexpr int kAllStars = 3;

    Value id() const { return data["i"]; }
    Value stars() const { return data["s"]; }
    bool hasAllStars() const { return stars() == kAllStars; }

    /// Its place in the act, from 0. The map writes it in for the gate detail.
    int index() const { return data["id"].toInt(); }
    Value withIndex(int index) const {
        Value entry = data;
        entry.set("id", index);
        return entry;
    }
};

class ActRecord : public Record {
public:
    using Record::Record;

    /// The key of its description.
    Value id() const { return data["b"]; }
    GateRecord gate(int index) const { return GateRecord{data["ts"][index]}; }

    /// What the guard may drop; without a template when there is nothing.
    CardFace guardEquipment() const {
        const Value fields = data["e"].split();
        return {.templateId = fields[0],
                .level = fields[3],
                .name = fields[4],
                .stars = fields[2],
                .grade = fields[1]};
    }
};

/// An entry of `oTaskdes`.
class ActDescription : public Record {
public:
    using Record::Record;

    Value name() const { return data["n"]; }
    Value guardId() const { return data["c"].split()[0]; }
    Value guardName() const { return data["c"].split()[1]; }
    Value mapId() const { return data["m"]; }
};

/// How far the player has come on one difficulty: `oTask`.
class CampaignProgress : public Record {
public:
    using Record::Record;

    Value difficulty() const { return data["a"]; }
    int highestDifficulty() const { return data["t"].toInt(); }
    /// The player level that opens a difficulty from the second on.
    Value unlockLevel(int difficulty) const { return data["l"].split()[difficulty - 2]; }
    Value staminaPerFight() const { return data["p"]; }

    int furthestAct() const { return data["c"].split()[0].toInt(); }
    /// From 0; past the last gate once all of the furthest act's are won.
    int currentGate() const { return data["c"].split()[1].toInt(); }

    Value acts() const { return data["ps"]; }
    /// Acts count from 1.
    ActRecord act(int number) const { return ActRecord{number > 0 ? acts()[number - 1] : Value()}; }
};
