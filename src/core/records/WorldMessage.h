/*
 * Wraps one message record: its kind, text, channel, sender and the card it links to. `listOf` is
 * the step before that: it takes the whole scroll block and returns the list whose entries are to
 * be wrapped.
 */
#pragma once

#include "core/records/CardRecord.h"
#include "core/records/Record.h"

/// A line of the world messages, an entry of `oScroll`.
class WorldMessage : public Record {
public:
    using Record::Record;

    static Value listOf(const Value& scroll) { return scroll["ts"]; }

    bool isSystemNotice() const { return data["t"] == 1; }
    std::string text() const { return data["c"].text(); }
    CardRecord linkedCard() const { return CardRecord{data["ccb"]}; }
    std::string channel() const { return data["s"].text(); }
    Value senderId() const { return data["u"]; }
    std::string senderName() const { return data["n"].text(); }
    Value senderHonour() const { return data["h"]; }
    Value senderVip() const { return data["v"]; }
};
