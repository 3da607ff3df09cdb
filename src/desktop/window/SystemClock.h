/*
 * Reads the system clock as whole ticks, moved from the Unix epoch to the one that the game counts
 * from.
 */
#pragma once

#include <chrono>

#include "desktop/Environment.h"
#include "platform/services/Clock.h"

/// The computer's clock, in the zone of TZ.
class SystemClock : public Clock {
public:
    std::int64_t UtcTicks() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;
        // Floor drops a part of a tick, and never rounds up into the future.
        return unixEpochTicks + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    std::int64_t OffsetAt(std::int64_t utcTicks) const override { return ZoneOffsetAt(utcTicks); }
};
