/*
 * Simulates the bone's tip as a damped spring in world space, then turns the bone to point at it.
 * The pose from the clips and the rotation last written are kept apart, so that a swing never
 * feeds into the next frame's target.
 */
#include "platform/animation/SpringBone.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace {

/// Longer steps would make the spring blow up.
constexpr float longestStep = 1.f / 30;

}  // namespace

void SpringBone::Wake() {
    EveryFrame(Phase::LateUpdate, [this] { Swing(); });
}

void SpringBone::OnRunningChanged(bool /*running*/) {
    // Puts the clip's pose back, unless something else has turned the bone since.
    if (swinging && Object().localRotation == written) Object().localRotation = posed;
    swinging = false;
}

void SpringBone::Swing() {
    SceneObject& bone = Object();
    // A rotation other than the one written here comes from a clip.
    if (!swinging || bone.localRotation != written) posed = bone.localRotation;
    // Must come before the rotation is read below, or the target would include the last swing.
    bone.localRotation = posed;

    const Quat rotation = bone.Rotation();
    const Vec3 origin = bone.Position();
    const Vec3 reach = rotation * (bone.Scale() * tip);
    const Vec3 target = origin + reach;
    if (!swinging) {
        position = target;
        velocity = Vec3(0);
        swinging = true;
    }

    const float step = std::min(DeltaTime(), longestStep);
    velocity += ((target - position) * stiffness - velocity * damping) * step;
    position += velocity * step;
    const float limit = slack * glm::length(reach);
    if (const float trail = glm::distance(position, target); trail > limit) {
        position = glm::mix(target, position, limit / trail);
    }
    // The tip's offset is taken back into the posed bone's space, where `tip` is given, so the
    // turn goes on the right.
    if (limit > 0) bone.localRotation = posed * RotationBetween(tip, glm::inverse(rotation) * (position - origin));
    written = bone.localRotation;
}
