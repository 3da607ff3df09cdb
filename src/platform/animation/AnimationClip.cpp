/*
 * Evaluates curves by cubic Hermite interpolation and maps play time to a place in a clip. `Add`
 * can set a key's slope only when the next key arrives, so the first and last keys stay flat; `At`
 * blends the two keys around a time with those slopes.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

// Times must strictly increase, since the slopes divide by the gaps between them.
void Curve::Add(float time, Vec3 value) {
    keys.push_back({time, value});
    if (keys.size() < 3) return;
    const Key& before = keys[keys.size() - 3];
    Key& middle = keys[keys.size() - 2];
    const Vec3 in = (middle.value - before.value) / (middle.time - before.time);
    const Vec3 out = (value - middle.value) / (time - middle.time);
    // The harmonic mean is flat at a turning point and gentle enough elsewhere to rule out overshoot.
    for (int axis = 0; axis < 3; ++axis) {
        const float product = in[axis] * out[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one.
        middle.slope[axis] = product > 0 ? 2 * product / (in[axis] + out[axis]) : 0;
    }
}

Vec3 Curve::At(float time) const {
    if (keys.empty()) return Vec3(0);
    // Finds the first key later than `time`, so a time exactly on a key starts from that key.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys.end()) return from.value;
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to->value - from.value) * (t * t * (3 - 2 * t)) +
           (from.slope * rest - to->slope * t) * (span * t * rest);
}

float AnimationClip::Wrap(double seconds) const {
    if (seconds < length) return static_cast<float>(seconds);
    if (!loopFrom) return length;
    // With a length of 2 and a `loopFrom` of 0.5, 4 seconds give 0.5 + fmod(2, 1.5) = 1.
    // `loopFrom` must lie below `length`, or the divisor is zero.
    return *loopFrom + static_cast<float>(std::fmod(seconds - length, length - *loopFrom));
}
