#pragma once

#include "core/records/Record.h"
#include "toolkit/views/Quality.h"

/// A kind's place in whatever is listed by kind; -1 for an unknown kind.
constexpr int indexOfKind(CardKind kind) {
    return kind >= CardKind::Character && kind <= CardKind::Skill ? static_cast<int>(kind) - 1 : -1;
}

/// A kind's entry of `oCard`, `oCardeat` or `oCardnum`.
inline Value ofKind(const Value& cache, CardKind kind) {
    return cache[indexOfKind(kind)];
}

/// The value of `currentBoostType` for a kind's tab at `place`, counted from 0.
constexpr int improvementTabCode(CardKind kind, int place) {
    return (indexOfKind(kind) + 1) * 100 + place + 1;
}

/// The cards of one kind, as a reply carries them.
class CardList : public Record {
public:
    using Record::Record;

    /// -1 when the reply names no kind, or an unknown one.
    int kindIndex() const { return indexOfKind(cardKindOf(data["a"])); }
    Value cards() const { return data["ts"]; }
    Value count() const { return data["b"]; }
};
