/*
 * Drives two blend shapes of a face after the clips have posed it. Each is a small clock: one
 * counts up through a blink and then falls back below zero to wait, the other alternates between a
 * look aside and a look ahead.
 */
#include "platform/animation/Eyes.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace {

constexpr float closeSeconds = 0.06f;
constexpr float shutSeconds = 0.04f;
constexpr float openSeconds = 0.11f;
constexpr float blinkSeconds = closeSeconds + shutSeconds + openSeconds;
constexpr float glancesPerSecond = 9;

}  // namespace

void Eyes::Wake() {
    blinkTime = -random.Float(1, 3);
    EveryFrame(Phase::LateUpdate, [this] {
        if (!face) return;
        Blink();
        Glance();
    });
}

void Eyes::Blink() {
    // Held back a little, so that no blink falls into an expression that is still fading.
    blinkTime = blinks ? blinkTime + DeltaTime() : std::min(blinkTime, -0.5f);
    // A draw of 0 makes a second blink follow almost at once.
    if (blinkTime >= blinkSeconds) blinkTime = random.Int(0, 6) == 0 ? -0.08f : -random.Float(1.8f, 4.2f);
    // The lower of a closing and an opening ramp. At 0.03 seconds they are 0.5 and about 1.64, so
    // the lids are half shut; a negative time clamps to open.
    const float shut = std::min(blinkTime / closeSeconds, (blinkSeconds - blinkTime) / openSeconds);
    face->SetBlendShapeWeight(blinkShape, std::clamp(shut, 0.f, 1.f) * 100);
}

void Eyes::Glance() {
    glanceWait -= DeltaTime();
    if (glanceWait <= 0) {
        glanceTarget = glanceTarget == 0 ? random.Float(-1, 1) : 0;
        glanceWait = glanceTarget == 0 ? random.Float(2.5f, 5) : random.Float(0.6f, 1.2f);
    }
    const float step = glancesPerSecond * DeltaTime();
    // While blinks are off the eyes drift back to the middle.
    glance = std::clamp(blinks ? glanceTarget : 0, glance - step, glance + step);
    face->SetBlendShapeWeight(glanceShape, glance * 100);
}
