/*
 * Checks how times are turned into saved texts and back, and the calendar arithmetic built on
 * them. The tested functions are static and take the present time and zone from the running
 * Player, so a test that depends on either keeps one alive throughout. Moving that player's clock
 * stands in for waiting, which lets the tests cross daylight saving changes in both directions.
 */
#include "foundation/time/DateTimeManager.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace {

using Times = DateTimeManager;
using Kind = DateTime::Kind;

// The sign in these zone rules counts westwards, so -9 means nine hours ahead of UTC.
constexpr const char* tokyo = "JST-9";
constexpr const char* newYork = "EST5EDT,M3.2.0,M11.1.0";

// Starts a game that launches nothing, with its clock at that wall-clock time in the zone.
Player At(std::string start, std::string zone = "UTC") {
    return Player({.start = std::move(start), .zone = std::move(zone), .launch = [] {}});
}

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromFields(year, month, day, hour, minute, second, Kind::Local);
}

TEST(TimeText, OneMomentHasOneTextInEveryZone) {
    // A local time is stored as its UTC ticks with the top bit set. Midnight UTC on 1 January 2024
    // is 638396640000000000 ticks, and subtracting 2^63 gives this number.
    const std::string text = "-8584975396854775808";
    for (const auto& [zone, time] :
         {std::pair{tokyo, Local(2024, 1, 1, 9)}, {"UTC", Local(2024, 1, 1)}, {newYork, Local(2023, 12, 31, 19)}}) {
        const Player player = At("2026-07-01T12:00:00", zone);
        EXPECT_EQ(Times::DateTimeConvertText(time), text) << zone;
        EXPECT_EQ(Times::TextConvertDateTimeTime(text), time) << zone;
    }
}

TEST(TimeText, EveryTimeAroundADaylightSavingChangeReadsBack) {
    for (const auto& [zone, start] : {std::pair{newYork, "2026-03-07T00:00:00"},
                                      {newYork, "2026-10-31T00:00:00"},
                                      {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-03-28T00:00:00"},
                                      {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-10-24T00:00:00"}}) {
        Player player = At(start, zone);
        // Steps of 20 minutes over three days make 216 steps. Each change falls on the second day,
        // so the skipped or repeated hour is met with ordinary time on both sides.
        for (int step = 0; step < 3 * 24 * 3; ++step) {
            const DateTime now = DateTime::Now();
            ASSERT_EQ(Times::TextConvertDateTimeTime(Times::DateTimeConvertText(now)), now) << start << " " << step;
            player.Skip(20 * 60);
        }
    }
}

TEST(TimeText, ElapsedTimeIsWallClockTime) {
    Player player = At("2026-03-08T01:30:00", newYork);
    const std::string text = Times::DateTimeConvertText(DateTime::Now());
    player.Skip(3600);
    // An hour after 01:30 the clock reads 03:30, because 02:00 to 03:00 is skipped, and that
    // counts as 120 minutes. Two hours back from there it reads 00:30, which gives -60.
    EXPECT_EQ(Times::GetTimeElapsed(Times::TextConvertDateTimeTime(text)).TotalMinutes(), 120);
    player.Skip(-7200);
    EXPECT_EQ(Times::GetTimeElapsed(Times::TextConvertDateTimeTime(text)).TotalMinutes(), -60);
}

TEST(TimeText, KindsAndTheEndsOfTheCalendarSurvive) {
    const Player player = At("2026-03-01T12:00:00", tokyo);
    for (const Kind kind : {Kind::Unspecified, Kind::Utc, Kind::Local}) {
        // In Tokyo, local tick 0 lies nine hours before the calendar begins in UTC, so the text
        // must carry a moment that is negative in UTC.
        for (const std::int64_t ticks : {std::int64_t{0}, DateTime::maxTicks}) {
            const DateTime read = Times::TextConvertDateTimeTime(Times::DateTimeConvertText({ticks, kind}));
            EXPECT_EQ(read.ticks, ticks);
            EXPECT_EQ(read.kind, kind);
        }
    }
    // A missing text means tick 0, unlike an empty one, which means now.
    EXPECT_EQ(Times::TextConvertDateTimeTime(std::nullopt).ticks, 0);
    EXPECT_EQ(Times::TextConvertDateTimeTime(" +12\n").ticks, 12);
}

TEST(TimeText, AnEmptyOrDamagedTextIsNow) {
    const Player player = At("2026-03-01T12:00:00", tokyo);
    // The last two are whole numbers that fit 64 bits but lie outside the calendar. The positive
    // one is the first tick of the year 10000.
    for (const char* text : {"", " ", "soon", "12x", "1.5", "+-1", "99999999999999999999", "3155378976000000000",
                             "-5000000000000000000"}) {
        EXPECT_EQ(Times::TextConvertDateTimeTime(text), Local(2026, 3, 1, 12)) << text;
    }
}

TEST(Calendar, TheNextDayBeginsAtMidnight) {
    // The date decides, not the hours passed: one minute across midnight is enough, almost a full
    // day within one date isn't, and an earlier date doesn't count.
    EXPECT_TRUE(Times::IsTheNextDay(Local(2026, 3, 1, 23, 59), Local(2026, 3, 2)));
    EXPECT_FALSE(Times::IsTheNextDay(Local(2026, 3, 1, 0, 0, 1), Local(2026, 3, 1, 23, 59, 59)));
    EXPECT_FALSE(Times::IsTheNextDay(Local(2026, 3, 5), Local(2026, 3, 1)));
}

TEST(Calendar, WeeksAndMonths) {
    const Player player = At("2026-03-04T12:00:00");
    // The clock stands at Wednesday noon. 13:00 is still ahead and stays on the same day, while
    // 12:00 has been reached and moves on a week.
    EXPECT_EQ(Times::getNextWeekDate(DayOfWeek::Wednesday, 13, 0, 0), Local(2026, 3, 4, 13));
    EXPECT_EQ(Times::getNextWeekDate(DayOfWeek::Wednesday, 12, 0, 0), Local(2026, 3, 11, 12));
    EXPECT_EQ(Times::getNextWeekDate(DayOfWeek::Monday, 1, 2, 3), Local(2026, 3, 9, 1, 2, 3));
    EXPECT_EQ(Times::DateComparison(2026, 3, 4, 12, 0, 0), TimeComparisonList::Even);
    EXPECT_THROW(Times::DateComparison(2026, 2, 29, 0, 0, 0), std::invalid_argument);
    // The week is numbered from Monday here, so Sunday is 6 and not 0.
    EXPECT_EQ(Times::GetDayOfWeekID(DayOfWeek::Sunday), 6);

    const DateTime leap = Local(2024, 2, 10, 9, 7);
    // The start of the month keeps the time of day, while the end of the month drops it to
    // midnight.
    EXPECT_EQ(Times::BeginOfMonth(leap), Local(2024, 2, 1, 9, 7));
    EXPECT_EQ(Times::EndOfMonth(leap), Local(2024, 2, 29));
    EXPECT_EQ(Times::ConvertDate(leap, "曜日"), "土曜日");
    EXPECT_EQ(Times::DateTimeToString(leap), "2月10日9時7分");
}

}  // namespace
