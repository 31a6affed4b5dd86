#include "standin/model/Calendar.h"

#include <chrono>

namespace standin {
namespace {

constexpr Seconds kZoneOffset = 8 * kHour;

std::string twoDigits(Seconds value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

Date::Date(Seconds epoch) {
    namespace chrono = std::chrono;
    const chrono::sys_seconds local{chrono::seconds(epoch + kZoneOffset)};
    const chrono::sys_days midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date{midnight};
    dayNumber = static_cast<int>(midnight.time_since_epoch().count());
    month = static_cast<unsigned>(date.month());
    day = static_cast<unsigned>(date.day());
    daysInMonth = static_cast<unsigned>((date.year() / date.month() / chrono::last).day());
    weekday = chrono::weekday(midnight).iso_encoding() - 1;
    timeOfDay = (local - midnight).count();
}

std::string Date::monthAndDay() const {
    return std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string Date::stamp() const {
    return twoDigits(month) + "-" + twoDigits(day) + " " + twoDigits(timeOfDay / kHour) + ":" +
           twoDigits(timeOfDay % kHour / kMinute);
}

}  // namespace standin
