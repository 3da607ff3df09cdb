#pragma once

#include <string>

#include "platform/services/Clock.h"

/// A clock that moves only when told to, in the zone of TZ.
class SimulatedClock : public Clock {
public:
    /// From a local time such as "2026-03-01T12:00:00". Throws `DriverError` for anything else.
    static std::int64_t UtcTicksOf(const std::string& localTime);

    explicit SimulatedClock(std::int64_t utcTicks) : ticks(utcTicks) {}

    std::int64_t UtcTicks() const override { return ticks; }
    std::int64_t OffsetAt(std::int64_t utcTicks) const override;

    /// Forward or back. Throws `DriverError` rather than leave the calendar.
    void Advance(double seconds);

private:
    std::int64_t ticks;
    /// The share of a tick left over, so that sixty frames make exactly a second.
    double remainder = 0;
};
