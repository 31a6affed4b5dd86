#pragma once

#include "core/records/Record.h"
#include "toolkit/views/RewardLists.h"

/// One entry of a reply's rewards: an item of `ts`, or a card of `cs`.
class Reward : public Record {
public:
    using Record::Record;

    /// Both lists of a reply's rewards.
    static RewardList listOf(const Value& cards, const Value& items) {
        RewardList rewards;
        for (const Value& item : items)
            rewards.items.push_back(Reward{item}.item());
        for (const Value& card : cards)
            rewards.cards.push_back(Reward{card}.card());
        return rewards;
    }

    RewardList::Item item() const {
        return {.face = {.id = id(), .count = data["m"], .name = data["n"]},
                .isFragment = kind() == kFragmentKind};
    }

    /// Its `a` holds level, stars, grade and growth.
    RewardList::Card card() const {
        const Value fields = data["a"].split();
        return {.kind = cardKindOf(kind()),
                .face = {.templateId = id(),
                         .level = fields[0],
                         .name = data["n"],
                         .stars = fields[1],
                         .grade = fields[2],
                         .growth = fields[3]}};
    }

private:
    Value kind() const { return data["t"]; }
    Value id() const { return data["i"]; }
};
