#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"

/// A stopwatch on the device's clock.
class DebugTimeCount : public SceneSingleton<DebugTimeCount> {
public:
    DateTime startTime;
    DateTime endTime;

    void StartTime() { startTime = DateTime::Now(); }
    /// The seconds since the start, without the whole minutes.
    int StopTime() {
        endTime = DateTime::Now();
        return static_cast<int>((endTime - startTime).ticks / TimeSpan::ticksPerSecond % 60);
    }
};
