/*
 * Reads the device clock, builds wall-clock times from calendar fields and splits them back into
 * fields. The calendar work is left to `std::chrono`, which counts days from 1970, while a
 * `DateTime` counts ticks from the year 1, so both directions shift by `unixEpochDay`. Sums are
 * clamped to the supported range instead of overflowing.
 */
#include "foundation/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/services/Services.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t unixEpochDay = Clock::unixEpochTicks / TimeSpan::ticksPerDay;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::ticksPerDay - unixEpochDay));
}

std::int64_t InRange(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::maxTicks);
}

bool Between(int value, int min, int max) {
    return value >= min && value <= max;
}

}  // namespace

DateTime DateTime::Now() {
    // The moment is clamped before the offset lookup and the sum again after it, since the offset
    // can push a moment near either end out of range.
    const std::int64_t moment = InRange(Service<Clock>().UtcTicks());
    return {InRange(moment + Service<Clock>().OffsetAt(moment)), Kind::Local};
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // `chrono::month` and `chrono::day` need not keep a value above 255, so the plain integers are
    // range-checked as well. `date.ok()` then rejects days such as 30 February.
    if (!(Between(year, 1, 9999) && Between(month, 1, 12) && Between(day, 1, 31) && date.ok() && Between(hour, 0, 23) &&
          Between(minute, 0, 59) && Between(second, 0, 59))) {
        throw std::invalid_argument("no such date or time");
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + unixEpochDay;
    return {(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond, kind};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDate(ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDate(ticks).day());
}

int DateTime::DaysInMonth() const {
    const chrono::year_month_day date = CalendarDate(ticks);
    return static_cast<unsigned>((date.year() / date.month() / chrono::last).day());
}

DateTime DateTime::Add(double count, std::int64_t ticksEach) const {
    constexpr auto longest = static_cast<double>(maxTicks);
    // Clamped while still a double, so that `llround` gets a value that fits. The sum below then
    // stays within about 6.3e18, under the 64-bit limit of 9.2e18.
    const double span = std::clamp(count * static_cast<double>(ticksEach), -longest, longest);
    return {InRange(ticks + std::llround(span)), kind};
}
