/*
 * Moves the mouth's blend shape towards the voice's level each frame, at a limited rate.
 */
#include "platform/animation/LipSync.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float openingsPerSecond = 14;

}  // namespace

void LipSync::Wake() {
    EveryFrame(Phase::LateUpdate, [this] { Follow(); });
}

void LipSync::Follow() {
    if (!audioSource || !face) return;
    const float step = openingsPerSecond * DeltaTime();
    // From shut to wide open takes at least 1/14 of a second, so a jumpy level doesn't make the
    // mouth flicker.
    opening = std::clamp(audioSource->Level(), opening - step, opening + step);
    face->SetBlendShapeWeight(mouthShape, opening * 100);
}
