/*
 * Turns a share of time into a share of the way; `Evaluate` settles both ends itself, so rounding
 * in a curve can't shift them.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Math.h"

namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Negative until t is about 0.63, so the value first backs away from its goal: at 0.5 it is
    // about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller bounces, each a parabola of the same steepness.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    // Neighbouring arcs meet at height 1, where x is 1, 2 and 2.5; the last one reaches it again
    // at 2.75.
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::InBack: return InBack(t);
        // `InBack` turned round, so it passes 1 before settling there.
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}
