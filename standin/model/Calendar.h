#pragma once

#include <cstdint>
#include <string>

namespace standin {

using Seconds = std::int64_t;

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 60 * kMinute;
constexpr Seconds kDay = 24 * kHour;

// A moment on the servers' wall clock, which shows China Standard Time.
struct Date {
    explicit Date(Seconds epoch);

    std::string monthAndDay() const;  // "7月4日"
    std::string stamp() const;        // "07-04 18:30"

    int dayNumber;  // days since the epoch
    int month;
    int day;
    int daysInMonth;
    int weekday;  // 0 is Monday
    Seconds timeOfDay;
};

}  // namespace standin
