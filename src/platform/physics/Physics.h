#pragma once

#include <optional>

#include "platform/math/Geometry.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Listed.h"

/// A box in its object's space that rays can hit while it is running.
class BoxCollider : public Listed<BoxCollider> {
public:
    Vec3 centre;
    Vec3 size;

    explicit BoxCollider(Vec3 centre = Vec3(0), Vec3 size = Vec3(1)) : centre(centre), size(size) {}
};

/// Makes the colliders on and under its object one body. Nothing in the game falls, so it is only a marker.
class PhysicsBody : public Component {
public:
    bool isKinematic = false;
};

/// Where a ray entered a collider, in world space.
struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance;
    Ref<BoxCollider> collider;
    /// The object of the collider's body, or else its own.
    Ref<SceneObject> object;
};

/// The nearest collider on one of `layers` that the ray enters. A collider that it starts inside doesn't count.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());
