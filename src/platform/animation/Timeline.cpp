/*
 * Keeps signals sorted by time and, while subscribed to the frame loop, fires those that have come
 * due, stopping itself after the last.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>

void Timeline::AddSignal(double at, Action action) {
    signals.insert(std::ranges::upper_bound(signals, at, {}, &Signal::time), {at, std::move(action)});
}

void Timeline::Play() {
    if (next == signals.size()) Rewind();
    if (!IsPlaying()) playing = Subscribe(Loop().On(Phase::Animation), [this] { Advance(); });
}

void Timeline::Rewind() {
    next = 0;
    time = 0;
}

void Timeline::Advance() {
    time += Loop().DeltaTime();
    // Playing is tested again after each action, so one that stops the timeline holds back the
    // rest.
    while (IsPlaying() && next < signals.size() && signals[next].time <= time + FrameLoop::tolerance) {
        signals[next++].action();
    }
    if (next == signals.size()) Stop();
}
