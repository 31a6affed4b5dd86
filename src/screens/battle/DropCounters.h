#pragma once

#include <array>

#include "toolkit/Layer.h"

class Fighter;

/// The four totals of what the foes of a campaign fight have dropped so far.
class DropCounters : public MC {
public:
    DropCounters();

    void collectFrom(Fighter& fallen);

private:
    struct Counter {
        std::string kind;
        Layer view;
        std::int64_t total = 0;
    };

    MC& updateDropNumById(int index);

    /// In the order of a fighter's drops.
    std::array<Counter, 4> counters{
        {{"silver", Layer{*this}}, {"exp", Layer{*this}}, {"card", Layer{*this}}, {"item", Layer{*this}}}};
};
