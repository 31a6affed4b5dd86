/*
 * Unpacks a recipe's joined texts: `o` is result and silver, `x` the fragment's id and name, `m`
 * held and needed.
 */
#pragma once

#include "core/records/Record.h"

/// How fragments and silver become an item: an entry of `oCompose`.
class Recipe : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& compose) { return compose["ts"]; }

    Value id() const { return data["i"]; }
    Value resultId() const { return data["o"].split()[0]; }
    Value silver() const { return data["o"].split()[1]; }
    Value fragmentId() const { return data["x"].split()[0]; }
    Value fragmentName() const { return data["x"].split()[1]; }
    Value held() const { return data["m"].split('/')[0]; }
    Value needed() const { return data["m"].split('/')[1]; }
    // Compared as numbers: "9/10" is not enough, "10/10" is.
    bool hasEnough() const { return held().toInt() >= needed().toInt(); }
};
