#pragma once

#include <cmath>

#include "core/records/CardRecord.h"
#include "core/records/Presence.h"
#include "core/records/Record.h"

/// What evolving or starring up costs.
struct MaterialNeed {
    Value needed, silver;
    /// For making up what is missing.
    Value gold;
    Value itemId, held, name, itemKind;
};

/// What devouring the chosen cards brings.
struct FeedGains {
    Value experience, levels, growth, silver;
};

/// The card being improved, with the figures of the open tab: `oBoostQA`.
class Improvement : public Record {
public:
    using Record::Record;

    CardRecord card() const { return CardRecord(data); }
    bool canImprove() const { return data["up"].toInt() == 1; }
    /// What the next step adds, in the order of `kStats`.
    Value statGains() const { return data["mv"].split(); }

    // Training. The lists are in the order of `kStats`.
    Value trainedStats() const { return data["mv"].split(); }
    Value trainingGains() const { return data["mu"].split(); }
    Value silverForOneTraining() const { return data["mn"]; }
    Value silverForTenTrainings() const { return data["mg"]; }
    /// Level × growth × 10, rounded up.
    std::int64_t trainingCap() const {
        // In whole millionths, since 3 × 1.6 × 10 is a little over 48 in floating point.
        constexpr double kMillion = 1e6;
        const double growth = std::round(std::clamp(card().growth().toNumber(), 0.0, kMillion) * kMillion);
        return static_cast<std::int64_t>(std::ceil(card().level() * growth / (kMillion / 10)));
    }

    // Devouring.
    CardRecord feed(int slot) const { return CardRecord(data["ts"][slot]); }
    /// A comma list, to be sent back as it is.
    Value feedIds() const { return data["ui"]; }
    FeedGains feedGains() const {
        const Value fields = (isSetByValue(data["uv"]) ? data["uv"] : "0,0,0,0").split();
        return {fields[0], fields[1], fields[2], fields[3]};
    }
    Value experienceToTopLevel() const { return data["ue"]; }

    // Evolving and starring up.
    MaterialNeed need() const {
        const Value fields = data["mn"].split();
        return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
    }
    Value levelToEvolve() const { return data["ul"]; }
    /// The act whose gates drop this character's fragments.
    Value fragmentAct() const { return data["ud"]; }

    // Cultivating.
    Value cultivationLayer() const { return data["ma"].split()[0]; }
    int litFires() const { return data["ma"].split()[1].toInt(); }
    Value cultivatedBonus(const Stat& stat) const { return data[std::string("m") + stat.key]; }
    Value pointsHeld() const { return data["mc"]; }
    Value pointsNeeded() const { return data["mn"]; }

    /// Of the level tabs.
    Value description() const { return data["d"]; }
};
