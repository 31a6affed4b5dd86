#include "platform/io/SystemClock.h"

#include <chrono>

namespace {

template <typename Source>
Milliseconds reading() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

Milliseconds SystemClock::now() const {
    return reading<std::chrono::system_clock>();
}

Milliseconds SystemClock::ticks() const {
    return reading<std::chrono::steady_clock>();
}
