#pragma once

#include "core/records/Record.h"

/// A text such as "2/5": how many of the day's attempts are spent.
class Attempts : public Record {
public:
    using Record::Record;

    std::int64_t used() const { return data.split('/')[0].toLong(); }
    std::int64_t limit() const { return data.split('/')[1].toLong(); }
    bool areLeft() const { return used() < limit(); }
};
