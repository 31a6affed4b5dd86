/*
 * Takes the entries out of the server's news and gives each one's text and date as strings.
 */
#pragma once

#include "core/records/Record.h"

/// An entry of `oNews`.
class NewsLine : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& news) { return news["ts"]; }

    std::string text() const { return data["c"].text(); }
    std::string date() const { return data["d"].text(); }
};
