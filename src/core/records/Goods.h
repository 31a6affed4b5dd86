#pragma once

#include "core/records/Record.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Quality.h"

/// What the supplier sells: an entry of `oSupplier`.
class Goods : public Record {
public:
    using Record::Record;

    /// The values are the server's.
    enum class Type { ItemForTokens = 1, Card = 2, Item = 3, Fragment = 10 };

    static Value listOf(const Value& supplier) { return supplier["ts"]; }

    Value id() const { return data["i"]; }
    Type type() const { return static_cast<Type>(data["t"].toInt()); }
    bool hasKnownType() const {
        return (type() >= Type::ItemForTokens && type() <= Type::Item) || type() == Type::Fragment;
    }
    Value name() const { return data["n"]; }
    /// Of a fragment, the template id of its character.
    Value itemId() const { return data["a"]; }
    Value description() const { return data["d"]; }
    /// Green tokens buy the one type, gold all others.
    Currency currency() const { return type() == Type::ItemForTokens ? Currency::Coins : Currency::Gold; }
    Value price() const { return currency() == Currency::Coins ? data["p"] : data["g"]; }

    CardKind cardKind() const { return cardKindOf(data["c"].split()[4]); }
    CardFace cardFace() const {
        const Value fields = data["c"].split();
        return {.templateId = fields[0],
                .level = fields[1],
                .name = name(),
                .stars = fields[2],
                .grade = fields[3]};
    }
};
