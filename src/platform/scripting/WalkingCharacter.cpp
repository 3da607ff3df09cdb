/*
 * Moves the object once a frame by a step from one of two sources: a destination, which wins while
 * it is set, or the player's steering. The step is kept inside the area, and the animator is told
 * the pace really covered, so a blocked character reports none. Steering is remembered during a
 * sent walk and applies again after arrival, if the character is controllable.
 */
#include "platform/scripting/WalkingCharacter.h"

#include "platform/animation/CharacterAnimator.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float bodyRadius = 0.3f;
/// Above the feet, so that a rug is stepped on and a table top is not walked under.
constexpr float feelerHeights[] = {0.25f, 0.7f};
constexpr float turnSharpness = 14;

}  // namespace

void WalkingCharacter::WalkTo(SceneObject& target, float stopDistance) {
    destination = target;
    arrivalDistance = stopDistance;
}

void WalkingCharacter::Start() {
    EveryFrame([this] { Walk(); });
}

void WalkingCharacter::Walk() {
    // The pace below is divided by this time.
    if (DeltaTime() <= 0) return;
    const float reach = speed * DeltaTime();
    Vec3 step{0};
    if (destination) {
        step = StepToDestination(reach);
        TurnToward(step);
    } else if (isControllable) {
        step = SlideAlongObstacles(steering * reach);
        TurnToward(steering);
    }
    const Vec3 from = Object().Position();
    if (step != Vec3(0)) Object().SetPosition(KeptInArea(from + step));
    if (animator) animator->SetSpeed(glm::distance(from, Object().Position()) / DeltaTime());
}

Vec3 WalkingCharacter::StepToDestination(float reach) {
    // The target is brought inside the area first; one beyond the edge could otherwise never be
    // reached.
    Vec3 way = KeptInArea(destination->Position()) - Object().Position();
    way.y = 0;
    const float distance = glm::length(way);
    // Negated, so that a target without a finite position ends the walk too.
    if (!(distance > arrivalDistance)) {
        destination = nullptr;
        return Vec3(0);
    }
    // Cleared in the same frame as the last step: with 1.1 to go, a stop distance of 1 and a reach
    // of 0.22, the step ends at 0.88.
    if (distance - reach <= arrivalDistance) destination = nullptr;
    return way * std::min(reach / distance, 1.f);
}

Vec3 WalkingCharacter::SlideAlongObstacles(Vec3 step) const {
    const auto firstHit = [this](Vec3 way) -> std::optional<RayHit> {
        if (glm::length(way) < 1e-5f) return {};
        for (const float height : feelerHeights) {
            const Ray feeler{Object().Position() + upAxis * height, glm::normalize(way)};
            if (auto hit = Raycast(feeler, bodyRadius + glm::length(way), obstacles)) return hit;
        }
        return {};
    };
    const auto hit = firstHit(step);
    if (!hit) return step;
    const Vec3 away = DirectionOf({hit->normal.x, 0, hit->normal.z});
    // Removes the part of the step that goes into the wall: (0.1, 0, 0.1) against a wall facing -X
    // becomes (0, 0, 0.1).
    const Vec3 along = step - away * glm::dot(step, away);
    // In a corner the slide is blocked too, and the character stands still.
    return firstHit(along) ? Vec3(0) : along;
}

Vec3 WalkingCharacter::KeptInArea(Vec3 point) const {
    const Vec2 kept = glm::clamp(Vec2(point.x, point.z), area.min, area.max);
    return {kept.x, point.y, kept.y};
}

void WalkingCharacter::TurnToward(Vec3 direction) {
    if (direction == Vec3(0)) return;
    // A model's front is its +Z, the opposite of the forward axis.
    const Quat wanted = LookRotation(-glm::normalize(direction));
    // The share follows the time passed, not the number of frames: about 21% of the remaining turn
    // in a sixtieth of a second, and the same total over a second at another frame rate.
    Object().SetRotation(glm::slerp(Object().Rotation(), wanted, 1 - std::exp(-turnSharpness * DeltaTime())));
}
