/*
 * Steers an object towards its target frame by frame, aiming to arrive as `period`, the time left,
 * runs out.
 */
#include "stream/effects/MissileUtil.h"

#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"

void MissileUtil::Start() {
    EveryFrame([this] {
        if (target) Steer();
    });
}

void MissileUtil::Steer() {
    const Vec3 acceleration = period > 0 ? Acceleration() : Vec3(0);
    period -= DeltaTime();
    randomPeriod -= DeltaTime();
    // Once the time is up the object stays where it is.
    if (period < 0) return;
    velocity += acceleration * DeltaTime();
    position += velocity * DeltaTime();
    Object().SetPosition(position);
}

Vec3 MissileUtil::Acceleration() const {
    // Solves distance = velocity * t + acceleration * t * t / 2 for the acceleration. With 10 to
    // go, velocity 2 and 2 seconds left it is 2 * (10 - 4) / 4 = 3.
    Vec3 acceleration = 2.f * (target->Position() - position - velocity * period) / (period * period);
    if (randomPeriod > 0) {
        for (int axis = 0; axis < 3; ++axis) acceleration[axis] += Service<Random>().Float(-randomPower, randomPower);
    }
    const float strength = glm::length(acceleration);
    // The cap keeps the direction and shortens the vector, so a capped missile may not arrive in
    // time.
    return strength > maxAcceleration ? acceleration * (maxAcceleration / strength) : acceleration;
}
