#pragma once

#include "core/records/Record.h"

/// An entry of the zone list `oServer`.
class Zone : public Record {
public:
    using Record::Record;

    static constexpr std::string_view kIdKey = "i";
    /// Any other state is a stopped zone.
    static constexpr int kRunning = 1, kNew = 2, kHot = 3;

    int id() const { return data[kIdKey].toInt(); }
    std::string name() const { return data["n"].text(); }
    std::string baseUrl() const { return data["w"].text(); }
    int state() const { return data["f"].toInt(); }
    bool isSelectable() const { return state() >= kRunning && state() <= kHot; }
};
