#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/Clock.h"

/// A date value as the save stores it; see `DateTimeManager`.
using TimeText = std::optional<std::string>;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A signed length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = Clock::ticksPerSecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a wall clock: ticks since 0001-01-01 00:00:00, up to the end of the year 9999. Comparisons and
/// differences ignore the kind, and sums stop at the ends of the range.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// The device's local time.
    static DateTime Now();
    /// Throws `std::invalid_argument` for a date or time that doesn't exist.
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               Kind kind = Kind::Unspecified);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::ticksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::ticksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::ticksPerSecond % 60); }
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    int DaysInMonth() const;
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::ticksPerDay, kind}; }

    DateTime AddSeconds(double seconds) const { return Add(seconds, TimeSpan::ticksPerSecond); }
    DateTime AddMinutes(double minutes) const { return Add(minutes, TimeSpan::ticksPerMinute); }
    DateTime AddHours(double hours) const { return Add(hours, TimeSpan::ticksPerHour); }
    DateTime AddDays(double days) const { return Add(days, TimeSpan::ticksPerDay); }

    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }

private:
    DateTime Add(double count, std::int64_t ticksEach) const;
};
