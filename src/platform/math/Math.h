#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is right-handed: X to the right, Y up, forward along -Z. Models are authored with their front toward +Z, so
// that an unturned model faces an unturned camera. Euler angles are degrees: roll (Z), then pitch (X), then yaw (Y).

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr Vec3 rightAxis{1, 0, 0};
inline constexpr Vec3 upAxis{0, 1, 0};
inline constexpr Vec3 forwardAxis{0, 0, -1};
inline constexpr Quat noRotation{1, 0, 0, 0};

Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360), to a thousandth of a degree. At a pitch of ±90° the roll reads as 0.
Vec3 ToEuler(Quat rotation);
/// The shortest turn of one direction onto another, also when they are opposite.
Quat RotationBetween(Vec3 from, Vec3 to);
/// The upright rotation whose forward axis points along `direction`.
Quat LookRotation(Vec3 direction);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};
