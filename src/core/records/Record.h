#pragma once

#include "platform/io/Value.h"

/// A thin view over a server's object that gives its short keys names. The keys are spelled nowhere else.
class Record {
public:
    explicit Record(Value value) : data(std::move(value)) {}

    explicit operator bool() const { return data.isSet(); }
    const Value& value() const { return data; }

protected:
    Value data;
};
