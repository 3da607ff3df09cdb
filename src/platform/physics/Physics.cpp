/*
 * Finds the nearest box that a ray enters by testing each collider in its own space, where the
 * faces line up with the axes. The best distance so far becomes the limit for the next test, so a
 * farther box can't replace a nearer one. The body is looked up only for the final hit.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace {

std::optional<RayHit> Enter(const Ray& ray, float maxDistance, BoxCollider& collider) {
    const Mat4 toLocal = glm::inverse(collider.Object().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - collider.centre;
    // Left unnormalized on purpose: distances along the local ray then equal those along the world
    // ray, whatever the object's scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 half = glm::abs(collider.size) * 0.5f;

    float enter = -1;
    float leave = maxDistance;
    Vec3 normal{0};
    // The ray is inside from the last near face it crosses to the first far face. With half = 0.5,
    // a ray from z = 3 along -Z enters at 2.5 and leaves at 3.5.
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.f : 1.f;
        const float nearFace = (facing * half[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-facing * half[axis] - origin[axis]) / direction[axis]);
        if (nearFace > enter) {
            enter = nearFace;
            normal = Vec3(0);
            normal[axis] = facing;
        }
    }
    // `enter` is still negative when the ray starts inside the box or the box lies behind it.
    if (enter < 0 || enter > leave) return std::nullopt;
    // Normals need the inverse transpose to stay perpendicular under uneven scale; `toLocal` is
    // already the inverse.
    return RayHit{ray.At(enter), DirectionOf(glm::transpose(glm::mat3(toLocal)) * normal), enter, collider};
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : BoxCollider::All()) {
        if (!collider->IsRunning() || !layers.Has(collider->Object().layer)) continue;
        if (auto hit = Enter(ray, nearest ? nearest->distance : maxDistance, *collider)) nearest = std::move(hit);
    }
    if (nearest) {
        SceneObject& own = nearest->collider->Object();
        const PhysicsBody* body = own.GetInParents<PhysicsBody>();
        nearest->object = body ? body->Object() : own;
    }
    return nearest;
}
