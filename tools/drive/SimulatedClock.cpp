/*
 * Keeps time as a count of ticks that only `Advance` changes, and turns local times into such
 * counts.
 */
#include "drive/SimulatedClock.h"

#include <cmath>
#include <ctime>

#include "desktop/Environment.h"
#include "drive/DriverError.h"

namespace {

constexpr double ticksPerDay = 86'400.0 * Clock::ticksPerSecond;
constexpr double daysInCalendar = 3'652'059;

/// Within the years 1 to 9999 in every zone.
bool IsInCalendar(double ticks) {
    // NaN fails both comparisons, so it is refused too.
    return ticks >= ticksPerDay && ticks <= (daysInCalendar - 1) * ticksPerDay;
}

}  // namespace

std::int64_t SimulatedClock::UtcTicksOf(const std::string& localTime) {
    std::tm local{};
    const char* end = strptime(localTime.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (end && !*end) {
        const int day = local.tm_mday;
        // Lets `mktime` work out whether summer time applies.
        local.tm_isdst = -1;
        const std::int64_t ticks = unixEpochTicks + std::mktime(&local) * ticksPerSecond;
        // `mktime` turns February 30 into March 2; the changed day gives it away.
        if (local.tm_mday == day && IsInCalendar(static_cast<double>(ticks))) return ticks;
    }
    throw DriverError("\"" + localTime + "\" is not a time like 2026-03-01T12:00:00");
}

std::int64_t SimulatedClock::OffsetAt(std::int64_t utcTicks) const {
    return ZoneOffsetAt(utcTicks);
}

void SimulatedClock::Advance(double seconds) {
    const double step = seconds * ticksPerSecond + remainder;
    if (!IsInCalendar(static_cast<double>(ticks) + step)) throw DriverError("the clock would leave the calendar");
    ticks += std::llround(step);
    // A step of 2.6 ticks moves 3 and carries -0.4; the next moves 2 and carries 0.2.
    remainder = step - std::round(step);
}
