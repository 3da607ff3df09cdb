#pragma once

#include <cstdint>

/// The device's clock and time zone, in ticks of 100 nanoseconds since 0001-01-01 00:00:00.
class Clock {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;
    virtual std::int64_t UtcTicks() const = 0;
    /// How far the device's zone is ahead of UTC at that moment.
    virtual std::int64_t OffsetAt(std::int64_t utcTicks) const = 0;
};
