#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// Steers its object so that it meets a target when `period` runs out.
class MissileUtil : public Component {
public:
    Ref<SceneObject> target;
    Vec3 velocity{0};
    Vec3 position{0};
    /// Seconds left to reach the target.
    float period = 0;
    float maxAcceleration = 100;
    /// The strength of the jitter, and the seconds of it that are left.
    float randomPower = 0;
    float randomPeriod = 0;

private:
    void Start() override;
    void Steer();
    Vec3 Acceleration() const;
};
