/*
 * Converts between Euler angles, directions and quaternions. `FromEuler` and `ToEuler` must keep
 * to the same order of turns, since one reads back what the other builds, and `LookRotation`
 * relies on it too.
 */
#include "platform/math/Math.h"

#include <cmath>

namespace {

float WrappedDegrees(double radians) {
    // Rounding has to come before the wrap: -0.0001° becomes 0 this way, whereas 359.9999° would
    // round up to 360, outside the range.
    const double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const glm::dvec3 angles = glm::radians(glm::dvec3(degrees));
    return Quat(glm::angleAxis(angles.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(angles.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrappedDegrees(std::atan2(-m[2][1], cosPitch));
    // Pitched straight up or down, yaw and roll turn about the same axis.
    if (cosPitch < 1e-4) return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float cosine = glm::dot(from, to);
    // Normalizing (1 + cosine, cross product) gives the turn by half the angle that a quaternion
    // stores. Both parts vanish as the directions become opposite, so that case takes a half turn
    // about a perpendicular axis instead.
    if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
    const Vec3 other = std::abs(from.z) < 0.9f ? forwardAxis : rightAxis;
    return Quat(0, glm::normalize(glm::cross(from, other)));
}

Quat LookRotation(Vec3 direction) {
    if (direction == Vec3(0)) return noRotation;
    const float pitch = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    // Both signs are flipped because forward is -Z: a direction of -X gives a yaw of 90°.
    const float yaw = std::atan2(-direction.x, -direction.z);
    return FromEuler(glm::degrees(Vec3(pitch, yaw, 0)));
}
