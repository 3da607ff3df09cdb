#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/reactive/Subject.h"

/// The steps of a frame, in order. Destruction, a scene change and drawing follow them.
enum class Phase { Input, Transfers, FixedStep, Update, Timers, Watches, Tweens, Animation, LateUpdate, Count };

/// The run's game time, and the subjects on which all per-frame work hangs. Components reach it through their own
/// `Every`, `After` and `Watch`, which end with them.
class FrameLoop {
public:
    static constexpr double longestFrame = 1.0 / 3;
    static constexpr double fixedStepSeconds = 0.02;
    /// Sums of frame times fall a hair short of round numbers; a deadline this near counts as reached.
    static constexpr double tolerance = 1e-6;

    /// 0 stops timers, tweens and fixed steps. A scene load resets it to 1.
    double timeScale = 1;

    /// Game seconds since the run began.
    double Now() const { return now; }
    bool HasReached(double time) const { return now + tolerance >= time; }
    /// Game seconds of this frame.
    double DeltaTime() const { return deltaTime; }
    /// Seconds of this frame whatever the time scale, for controls that must move while the game is paused.
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double UnscaledNow() const { return unscaledNow; }
    std::int64_t FrameNumber() const { return frameNumber; }

    Subject<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// Calls `step` in that phase of every frame until it answers true.
    [[nodiscard]] Subscription Until(Phase phase, std::function<bool()> step);
    [[nodiscard]] Subscription After(double seconds, std::function<void()> action);
    /// First one period from now. A long frame gets every tick that it covers.
    [[nodiscard]] Subscription Every(double seconds, std::function<void()> action);
    [[nodiscard]] Subscription NextFrame(std::function<void()> action);

    /// Runs the phases of one frame, and `settle` after each.
    void Run(double seconds, const std::function<void()>& settle);

private:
    std::array<Subject<>, static_cast<std::size_t>(Phase::Count)> phases;
    double now = 0;
    double deltaTime = 0;
    double unscaledNow = 0;
    double unscaledDeltaTime = 0;
    double nextFixedStep = fixedStepSeconds;
    std::int64_t frameNumber = 0;
};
