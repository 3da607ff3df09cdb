#include "platform/scripting/FollowCamera.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace {

constexpr float lowestPitch = -65;
constexpr float highestPitch = 55;
/// Above this pitch the camera stops sinking and only tilts.
constexpr float flattestOrbit = -12;
/// Pushed in by a wall, it looks only part of the way down to the target, so that the room stays in view.
constexpr float lookDownShare = 0.5f;
constexpr float nearest = 2.5f;
constexpr float farthest = 7;
constexpr float followSharpness = 12;

/// How much of the way from `from` stays between `low` and `high`.
float ShareInside(float from, float way, float low, float high) {
    if (way == 0) return 1;
    return std::clamp(((way > 0 ? high : low) - from) / way, 0.f, 1.f);
}

}  // namespace

void FollowCamera::Turn(Vec2 degrees) {
    yaw = std::remainder(yaw - degrees.x, 360.f);
    pitch = std::clamp(pitch + degrees.y, lowestPitch, highestPitch);
}

void FollowCamera::Zoom(float steps) {
    distance = std::clamp(distance * std::pow(0.9f, steps), nearest, farthest);
}

Vec3 FollowCamera::GroundDirection(Vec2 onScreen) const {
    return FromEuler({0, yaw, 0}) * (rightAxis * onScreen.x + forwardAxis * onScreen.y);
}

void FollowCamera::Start() {
    focus = TargetFocus();
    Follow();
    EveryFrame(Phase::LateUpdate, [this] {
        focus += (TargetFocus() - focus) * (1 - std::exp(-followSharpness * DeltaTime()));
        Follow();
    });
}

void FollowCamera::Follow() {
    const float orbitPitch = std::min(pitch, flattestOrbit);
    const Vec3 back = FromEuler({orbitPitch, yaw, 0}) * -forwardAxis * distance;
    const float share = std::min(ShareInside(focus.x, back.x, limits.min.x, limits.max.x),
                                 ShareInside(focus.z, back.z, limits.min.z, limits.max.z));
    const Vec3 position = glm::clamp(focus + back * Vec3(share, 1, share), limits.min, limits.max);

    const Vec3 toFocus = focus - position;
    const float pitchToFocus = glm::degrees(std::atan2(toFocus.y, std::hypot(toFocus.x, toFocus.z)));
    Object().SetPosition(position);
    Object().SetEulerAngles({pitch + (pitchToFocus - orbitPitch) * lookDownShare, yaw, 0});
}

Vec3 FollowCamera::TargetFocus() const {
    return target->Position() + upAxis * focusHeight;
}
