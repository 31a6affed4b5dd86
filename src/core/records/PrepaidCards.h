#pragma once

#include "core/records/Record.h"

/// The face values of a card type that buy gold at one ratio.
class PrepaidRatio : public Record {
public:
    using Record::Record;

    Value goldPerYuan() const { return data["b"]; }
    /// Each reads as a `PayTier`.
    Value faceValues() const { return data["bs"]; }
};

class PrepaidCardType : public Record {
public:
    using Record::Record;

    Value label() const { return data["n"]; }
    /// Its position among the types, from 1.
    int number() const { return data["t"].toInt(); }
    Value ratios() const { return data["ps"]; }
};

/// The prepaid cards that the server takes: `oPayszf`.
class PrepaidCards : public Record {
public:
    using Record::Record;

    Value types() const { return data["ts"]; }
    PrepaidCardType type(int number) const {
        return PrepaidCardType(number > 0 ? types()[number - 1] : Value());
    }
};
