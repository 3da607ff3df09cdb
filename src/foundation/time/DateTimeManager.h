#pragma once

#include <array>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"

/// A time against now.
enum class TimeComparisonList { Future, Even, Past };

/// Turns points in time into the texts that the save stores and back, measures time against the device clock, and
/// does calendar sums. It holds no state, so nothing has to wait for it to wake.
class DateTimeManager : public SceneSingleton<DateTimeManager> {
public:
    /// A decimal 64-bit integer. A local time is stored as its UTC moment with the top bit set, so that it reads back
    /// as the same moment in another zone; a UTC time has bit 62 set.
    static std::string DateTimeConvertText(DateTime time);
    /// An empty or damaged text reads as now, an absent one as the start of the year 1.
    static DateTime TextConvertDateTimeTime(const TimeText& text);
    /// False for a text that reads as now only because it is damaged.
    static bool IsReadableTime(const TimeText& text);

    /// Wall-clock time since then; negative when the clock was set back.
    static TimeSpan GetTimeElapsed(DateTime time) { return DateTime::Now() - time; }
    static bool IsTheNextDay(DateTime last, DateTime now) { return (now - last.Date()).ticks >= TimeSpan::ticksPerDay; }
    static TimeComparisonList DateComparison(int year, int month, int day, int hour, int minute, int second);
    /// The first such weekday and time of day that is later than now.
    static DateTime getNextWeekDate(DayOfWeek weekday, int hour, int minute, int second);

    static DateTime AddHourMinSec(DateTime time, double hours, double minutes, double seconds);
    static bool CheckDate(int weekday, DateTime time) { return static_cast<int>(time.Weekday()) == weekday; }
    static DateTime GetNextDay(DateTime time) { return time.AddDays(1); }
    static int DaysInMonth(DateTime time) { return time.DaysInMonth(); }
    /// Keeps the time of day.
    static DateTime BeginOfMonth(DateTime time) { return time.AddDays(1 - time.Day()); }
    /// The midnight that begins the month's last day.
    static DateTime EndOfMonth(DateTime time);
    static DateTime GetReturnHomeTime(double minutes) { return DateTime::Now().AddMinutes(minutes); }

    /// From Monday to Sunday.
    static std::array<DayOfWeek, 7> GetDayOfWeekList();
    /// The index in that list, or -1.
    static int GetDayOfWeekID(DayOfWeek weekday);
    /// The Japanese character of the weekday, then the suffix.
    static std::string ConvertDate(DateTime time, std::string_view suffix);
    /// "5月3日9時7分".
    static std::string DateTimeToString(DateTime time);
};
