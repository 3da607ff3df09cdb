/*
 * Animates an object's localScale: Punch jumps and tweens back to 1, while Pulse overwrites the
 * scale each frame, so the two shouldn't share an object.
 */
#include "content/stream/Motion.h"

#include <cmath>

#include "platform/tween/Tween.h"

void Punch(Component& owner, float scale) {
    owner.KillTweens();
    owner.Object().localScale = Vec3(scale);
    owner.Play(Tween::Scale(owner.Object(), Vec3(1), 0.25).Eased(Ease::OutBack));
}

void Pulse(Component& owner, float amount, double period) {
    owner.EveryFrame([&object = owner.Object(), &loop = Service<FrameLoop>(), amount, period] {
        object.localScale = Vec3(1 + amount * static_cast<float>(std::sin(loop.Now() / period * 2 * pi)));
    });
}
