#pragma once

#include "core/records/Stats.h"
#include "toolkit/views/Quality.h"

/// A card as the server sends it: in a card list, as a team member, as the card being improved, or as a link
/// inside other data. What is only shown or sent back stays a `Value`, as it came.
class CardRecord {
public:
    static constexpr int kEquipmentSlots = 6, kSkillSlots = 3;

    CardRecord() = default;
    explicit CardRecord(Value record) : record(std::move(record)) {}

    /// False for an empty slot.
    explicit operator bool() const { return templateId().isSet(); }
    const Value& value() const { return record; }

    /// Names this very card in requests.
    Value id() const { return record["i"]; }
    /// Chooses the pictures.
    Value templateId() const { return record["c"]; }
    int level() const { return record["l"].toInt(); }
    int stars() const { return record["s"].toInt(); }
    /// Without the tier's prefix.
    std::string name() const { return record["n"].text(); }
    Quality quality() const { return Quality(record["a"]); }
    Value growth() const { return record["f"]; }
    Value power() const { return record["m"]; }
    /// A text such as "30/120".
    Value experience() const { return record["e"]; }
    /// Where the card can be had; spans in braces are highlights.
    std::string source() const { return record["z"].text(); }
    bool canDecompose() const { return record["b"] == 1; }

    /// Lists in the order of `kStats`.
    Value totalStats() const { return record["xa"].split(); }
    Value baseStats() const { return record["xb"].split(); }
    Value stat(const Stat& which) const { return record[which.key]; }

    /// Only in a card list. Equipment fits the slot of its kind, from 1 to 6.
    bool isInUse() const { return face().isInUse(); }
    bool isFree() const { return record["t"] == 0; }
    int slotKind() const { return record["e"].toInt(); }

    /// Only in a link.
    CardKind linkKind() const { return cardKindOf(record["t"]); }

    /// Only on a team member. Slots count from 0.
    Value memberPower() const { return record["max"]; }
    CardRecord equipment(int slot) const { return CardRecord(record["ts"][slot]); }
    CardRecord skill(int slot) const { return CardRecord(record["ks"][slot]); }

    /// Picture, level, name, stars and grade.
    CardFace plainFace() const { return {templateId(), record["l"], record["n"], record["s"], record["a"]}; }
    /// The same with the growth. Right for a link, whose `t` is its kind and no in-use flag.
    CardFace faceWithGrowth() const {
        CardFace shown = plainFace();
        shown.growth = growth();
        return shown;
    }
    /// All that a card list shows.
    CardFace face() const {
        CardFace shown = faceWithGrowth();
        shown.inUse = record["t"];
        return shown;
    }

private:
    Value record;
};
