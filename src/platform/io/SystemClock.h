#pragma once

#include "platform/io/Clock.h"

class SystemClock : public Clock {
public:
    Milliseconds now() const override;
    Milliseconds ticks() const override;
};
