#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

/// Keeps its object circling a target, and inside a box. Backed against a wall it moves in over the target's head and
/// looks down; told to look up, it tilts where it stands instead of sinking to the floor.
class FollowCamera : public Component {
public:
    Ref<SceneObject> target;
    /// How far above the target's origin it looks.
    float focusHeight = 1.35f;
    float distance = 5;
    /// In degrees; a negative pitch looks down.
    float yaw = 0;
    float pitch = -17;
    Bounds limits;

    /// Looks that many degrees to the right, and up.
    void Turn(Vec2 degrees);
    /// Comes nearer for a positive number of steps.
    void Zoom(float steps);
    /// The direction over the ground that is `onScreen` as the player sees it, with Y away from them.
    Vec3 GroundDirection(Vec2 onScreen) const;

private:
    void Start() override;
    void Follow();
    Vec3 TargetFocus() const;

    Vec3 focus{0};
};
