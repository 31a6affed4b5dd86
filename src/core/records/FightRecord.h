#pragma once

#include "core/records/Record.h"

/// One fighter of a fight record.
class CampEntry : public Record {
public:
    using Record::Record;

    int slot() const { return data["b"].toInt(); }
    Value templateId() const { return data["c"]; }
    Value hitPoints() const { return data["h"].split('/')[0]; }
    Value maxHitPoints() const { return data["h"].split('/')[1]; }
    Value name() const { return data["n"]; }
    /// "12,3"
    Value levelAndGrade() const { return data["a"]; }
    bool isMale() const { return data["s"] == 1; }
    /// The counts of silver, experience, cards and items.
    Value drops() const { return data["d"].split(); }
};

struct Hit {
    int slot;
    std::int64_t damage;
    bool isCritical;

    /// From a text such as "201,35,1".
    static Hit parse(const Value& text) {
        const Value fields = text.split();
        return {fields[0].toInt(), fields[1].toLong(), fields[2] == 1};
    }
};

class FightAction : public Record {
public:
    using Record::Record;

    enum Code { Entry = 1, Attack, Skill, Speech };

    int code() const { return data["e"].toInt(); }
    int actorSlot() const { return data["f"].toInt(); }
    /// Texts for `Hit::parse`.
    Value hits() const { return data["t"].split(';'); }
    Hit firstHit() const { return Hit::parse(hits()[0]); }
    Value speech() const { return data["y"]; }

    /// The third digit of the skill's id, which chooses its name picture, effect and sound.
    char skillFamily() const {
        const std::string id = data["s"].text();
        return id.size() > 2 && id[2] >= '0' && id[2] <= '9' ? id[2] : '0';
    }
};

/// A fight as the server recorded it: `oFight`. Only its first phase is played.
class FightRecord : public Record {
public:
    using Record::Record;

    Value ownCamp() const { return data["us"]; }
    Value foeCamp() const { return data["ps"][0]["es"]; }
    /// Each is a list of actions.
    Value rounds() const { return data["ps"][0]["ts"]; }
    Value foeName() const { return data["fn"]; }
    Value foeHonour() const { return data["fh"]; }
};
