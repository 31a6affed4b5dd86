#pragma once

#include "core/records/Record.h"
#include "core/records/Stats.h"
#include "toolkit/views/Quality.h"

/// A card as the server sends it: in a card list, as a team member, as the card being improved, or as a link
/// inside other data. What is only shown or sent back stays a `Value`, as it came.
class CardRecord : public Record {
public:
    static constexpr int kEquipmentSlots = 6, kSkillSlots = 3;

    using Record::Record;
    CardRecord() : Record({}) {}

    /// False for an empty slot.
    explicit operator bool() const { return templateId().isSet(); }

    /// Names this very card in requests.
    Value id() const { return data["i"]; }
    /// Chooses the pictures.
    Value templateId() const { return data["c"]; }
    int level() const { return data["l"].toInt(); }
    int stars() const { return data["s"].toInt(); }
    /// Without the tier's prefix.
    std::string name() const { return data["n"].text(); }
    Quality quality() const { return Quality(data["a"]); }
    Value growth() const { return data["f"]; }
    Value power() const { return data["m"]; }
    /// A text such as "30/120".
    Value experience() const { return data["e"]; }
    /// Where the card can be had; spans in braces are highlights.
    std::string source() const { return data["z"].text(); }
    bool canDecompose() const { return data["b"] == 1; }

    /// Lists in the order of `kStats`.
    Value totalStats() const { return data["xa"].split(); }
    Value baseStats() const { return data["xb"].split(); }
    Value stat(const Stat& which) const { return data[which.key]; }

    /// Only in a card list. Equipment fits the slot of its kind, from 1 to 6.
    bool isInUse() const { return face().isInUse(); }
    bool isFree() const { return data["t"] == 0; }
    int slotKind() const { return data["e"].toInt(); }

    /// Only in a link.
    CardKind linkKind() const { return cardKindOf(data["t"]); }

    /// Only on a team member. Slots count from 0.
    Value memberPower() const { return data["max"]; }
    CardRecord equipment(int slot) const { return CardRecord(data["ts"][slot]); }
    CardRecord skill(int slot) const { return CardRecord(data["ks"][slot]); }

    /// Picture, level, name, stars and grade.
    CardFace plainFace() const { return {templateId(), data["l"], data["n"], data["s"], data["a"]}; }
    /// The same with the growth. Right for a link, whose `t` is its kind and no in-use flag.
    CardFace faceWithGrowth() const {
        CardFace shown = plainFace();
        shown.growth = growth();
        return shown;
    }
    /// All that a card list shows.
    CardFace face() const {
        CardFace shown = faceWithGrowth();
        shown.inUse = data["t"];
        return shown;
    }
};
