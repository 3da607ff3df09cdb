/*
 * Converts times to the integers kept in the save and back, compares them with the device clock
 * and does weekday and month sums. In a stored integer the low 62 bits hold the ticks and the top
 * two the kind. Reading goes through `ParseInteger` and then `Decode`, both for the value and for
 * the check, so the two agree on which non-empty texts are damaged.
 */
#include "foundation/time/DateTimeManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::int64_t localBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t utcBit = std::int64_t{1} << 62;
constexpr std::int64_t ticksMask = utcBit - 1;
constexpr std::int64_t oneDay = TimeSpan::ticksPerDay;

// The clamp lets callers probe a day beyond either end of the range without asking the clock for a
// moment outside it.
std::int64_t OffsetAt(std::int64_t utcTicks) {
    return Service<Clock>().OffsetAt(std::clamp<std::int64_t>(utcTicks, 0, DateTime::maxTicks));
}

/// A time that a daylight-saving change skips or repeats takes the offset from before the change.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    // The local ticks stand in for UTC here. A day each way is more than a zone offset, so the two
    // probes fall on either side of a change close to this time.
    const std::int64_t before = OffsetAt(localTicks - oneDay);
    const std::int64_t after = OffsetAt(localTicks + oneDay);
    const auto holds = [localTicks](std::int64_t offset) { return OffsetAt(localTicks - offset) == offset; };
    // An offset holds if subtracting it gives a moment at which it is in force. When +1 hour
    // becomes +2 at 01:00 UTC, the skipped 02:30 gives 01:30 UTC with +1 and 00:30 UTC with +2, so
    // neither holds and +1 is taken. For a repeated time both hold, with the same result.
    return !holds(before) && holds(after) ? after : before;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For a text of blanks alone the search gives `npos`, and adding 1 wraps to 0, which leaves an
    // empty text that fails to parse below.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // `from_chars` accepts a minus but no plus, so a leading plus is dropped. "+-5" keeps its plus
    // and is rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" parses as 12 but stops early. A number too large for
    // 64 bits sets `error`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<DateTime> Decode(std::int64_t value) {
    DateTime time{value & ticksMask, value & utcBit ? DateTime::Kind::Utc : DateTime::Kind::Unspecified};
    // Negative means that the local bit is set. Midnight of the first day at +9 hours is -9 hours
    // in UTC, which the mask turned into `utcBit` minus 9 hours. Subtracting `utcBit` restores -9
    // hours, and the offset brings it to 0.
    if (value < 0) {
        // The first hours of the year 1, east of UTC, were written wrapped around.
        const std::int64_t utcTicks = time.ticks > utcBit - oneDay ? time.ticks - utcBit : time.ticks;
        time = {utcTicks + OffsetAt(utcTicks), DateTime::Kind::Local};
        // A text saved in one zone and read further west can land before the year 1. A day more
        // keeps the time of day: -3 hours becomes 21:00.
        if (time.ticks < 0) time.ticks += oneDay;
    }
    if (time.ticks < 0 || time.ticks > DateTime::maxTicks) return std::nullopt;
    return time;
}

}  // namespace

std::string DateTimeManager::DateTimeConvertText(DateTime time) {
    if (time.kind == DateTime::Kind::Local) {
        // The offset can make the ticks negative; the mask then wraps them into 62 bits, which
        // `Decode` undoes.
        return std::to_string(((time.ticks - OffsetAtLocal(time.ticks)) & ticksMask) | localBit);
    }
    return std::to_string(time.kind == DateTime::Kind::Utc ? time.ticks | utcBit : time.ticks);
}

DateTime DateTimeManager::TextConvertDateTimeTime(const TimeText& text) {
    if (!text) return {};
    const std::optional<std::int64_t> value = ParseInteger(*text);
    const std::optional<DateTime> time = value ? Decode(*value) : std::nullopt;
    return time ? *time : DateTime::Now();
}

bool DateTimeManager::IsReadableTime(const TimeText& text) {
    if (!text || text->empty()) return true;
    const std::optional<std::int64_t> value = ParseInteger(*text);
    return value && Decode(*value);
}

TimeComparisonList DateTimeManager::DateComparison(int year, int month, int day, int hour, int minute, int second) {
    // `FromFields` throws when the fields name no real date or time, so this does too.
    const auto order = DateTime::FromFields(year, month, day, hour, minute, second) <=> DateTime::Now();
    if (order == 0) return TimeComparisonList::Even;
    return order > 0 ? TimeComparisonList::Future : TimeComparisonList::Past;
}

DateTime DateTimeManager::getNextWeekDate(DayOfWeek weekday, int hour, int minute, int second) {
    const DateTime today = DateTime::Now().Date();
    // The added 7 keeps the remainder from going negative: for Wednesday (3) on a Friday (5) it
    // gives 5 days. Today's own weekday gives 0.
    const int daysAhead = (static_cast<int>(weekday) - static_cast<int>(today.Weekday()) + 7) % 7;
    const DateTime day = today.AddDays(daysAhead);
    // A moment equal to now is `Even`, not `Future`, so it moves on by a week as well.
    const bool isAhead =
        DateComparison(day.Year(), day.Month(), day.Day(), hour, minute, second) == TimeComparisonList::Future;
    return AddHourMinSec(isAhead ? day : day.AddDays(7), hour, minute, second);
}

DateTime DateTimeManager::AddHourMinSec(DateTime time, double hours, double minutes, double seconds) {
    return time.AddHours(hours).AddMinutes(minutes).AddSeconds(seconds);
}

DateTime DateTimeManager::EndOfMonth(DateTime time) {
    return DateTime::FromFields(time.Year(), time.Month(), DaysInMonth(time));
}

std::array<DayOfWeek, 7> DateTimeManager::GetDayOfWeekList() {
    using enum DayOfWeek;
    return {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday};
}

// Monday is 0 and Sunday 6, unlike the values of `DayOfWeek`, where Sunday is 0.
int DateTimeManager::GetDayOfWeekID(DayOfWeek weekday) {
    const auto week = GetDayOfWeekList();
    const auto found = std::ranges::find(week, weekday);
    return found == week.end() ? -1 : static_cast<int>(found - week.begin());
}

std::string DateTimeManager::ConvertDate(DateTime time, std::string_view suffix) {
    // In the order of `DayOfWeek`, from Sunday, because the weekday's value is the index.
    constexpr std::array names = {"日", "月", "火", "水", "木", "金", "土"};
    return fmt::format("{}{}", names[static_cast<std::size_t>(time.Weekday())], suffix);
}

std::string DateTimeManager::DateTimeToString(DateTime time) {
    return fmt::format("{}月{}日{}時{}分", time.Month(), time.Day(), time.Hour(), time.Minute());
}
