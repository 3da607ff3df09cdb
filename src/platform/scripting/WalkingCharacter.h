#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

class CharacterAnimator;

/// Walks its object over level ground, steered by the player or sent to a target, and turns it the way it goes.
class WalkingCharacter : public Component {
public:
    /// Told the pace, when set.
    Ref<CharacterAnimator> animator;
    /// Steering is ignored until this is set.
    bool isControllable = false;
    /// In units a second.
    float speed = 2.2f;
    /// The X and Z that it never walks out of.
    Rect area{Vec2(-1e6f), Vec2(1e6f)};
    /// What a steered character slides along. One that is sent walks through, so that it always arrives.
    LayerMask obstacles;

    /// The way to go, at full pace for a length of 1, until it is steered again.
    void Steer(Vec3 direction) { steering = direction; }
    /// Walks until it is within `stopDistance` of the target, or as near as the area allows.
    void WalkTo(SceneObject& target, float stopDistance);
    /// It has been sent somewhere and has not yet arrived.
    bool IsOnItsWay() const { return static_cast<bool>(destination); }
    /// The nearest point of its area.
    Vec3 KeptInArea(Vec3 point) const;

private:
    void Start() override;
    void Walk();
    Vec3 StepToDestination(float reach);
    Vec3 SlideAlongObstacles(Vec3 step) const;
    void TurnToward(Vec3 direction);

    Vec3 steering{0};
    Ref<SceneObject> destination;
    float arrivalDistance = 0;
};
