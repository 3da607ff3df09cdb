/*
 * Advances the clocks once a frame, then publishes the phases in order. Timers are listeners of
 * the Timers phase that compare a due time with `now`, so they follow the time scale, while
 * `NextFrame` compares frame numbers and runs even when game time stands still.
 */
#include "platform/reactive/FrameLoop.h"

#include <algorithm>
#include <memory>

Subscription FrameLoop::Until(Phase phase, std::function<bool()> step) {
    // The listener needs a handle that exists only once `Subscribe` has returned, so it shares one
    // that is filled in afterwards. The handle refers weakly to the listener's slot, so the two
    // don't keep each other alive.
    const auto self = std::make_shared<Subscription>();
    return *self = On(phase).Subscribe([self, step = std::move(step)] {
        if (step()) self->Cancel();
    });
}

Subscription FrameLoop::After(double seconds, std::function<void()> action) {
    return Until(Phase::Timers, [this, due = now + seconds, action = std::move(action)] {
        if (!HasReached(due)) return false;
        action();
        return true;
    });
}

Subscription FrameLoop::Every(double seconds, std::function<void()> action) {
    const auto self = std::make_shared<Subscription>();
    auto tick = [this, self, seconds, start = now, ticks = 0.0, action = std::move(action)]() mutable {
        // Due times are multiplied out from `start`, so rounding errors don't pile up. With a
        // period of 0.1, a frame that arrives at 0.35 after `start` runs three ticks, unless
        // `action` cancels in between.
        while (HasReached(start + (ticks + 1) * seconds) && self->IsActive()) {
            ++ticks;
            action();
        }
    };
    return *self = On(Phase::Timers).Subscribe(std::move(tick));
}

Subscription FrameLoop::NextFrame(std::function<void()> action) {
    return Until(Phase::Timers, [this, asked = frameNumber, action = std::move(action)] {
        if (frameNumber == asked) return false;
        action();
        return true;
    });
}

void FrameLoop::Run(double seconds, const std::function<void()>& settle) {
    ++frameNumber;
    unscaledDeltaTime = std::clamp(seconds, 0.0, longestFrame);
    unscaledNow += unscaledDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    now += deltaTime;

    for (Subject<>& phase : phases) {
        if (&phase == &On(Phase::FixedStep)) {
            for (; HasReached(nextFixedStep); nextFixedStep += fixedStepSeconds) phase.Publish();
        } else {
            phase.Publish();
        }
        settle();
    }
}
