#pragma once

#include "platform/math/Math.h"

/// The game's fixed lights, shared by the host's shaders and by model pictures.
namespace lighting {

// Soft shading, in world space: a lilac bounce from below, a pale sky, and a warm key from the room's front.
inline constexpr Vec3 ground{0.58f, 0.52f, 0.74f};
inline constexpr Vec3 sky{0.84f, 0.80f, 0.92f};
inline constexpr Vec3 key{0.25f, 0.23f, 0.13f};
inline constexpr Vec3 toKey{0.35f, 0.6f, 0.72f};

// Toon shading, in view space. Each tone changes over `toonEdge` of its cosine.
inline constexpr Vec3 toToonLight{-0.42f, 0.55f, 0.72f};
inline constexpr float shadeBelow = 0.16f;
/// The rim light stands behind the model, opposite the main one.
inline constexpr Vec3 toRimLight{0.62f, 0.22f, -0.75f};
inline constexpr float rimAbove = 0.14f;
inline constexpr float toonEdge = 0.09f;

inline Vec3 Soft(Vec3 normal) {
    return glm::mix(ground, sky, normal.y * 0.5f + 0.5f) + key * glm::max(glm::dot(normal, toKey), 0.f);
}

}  // namespace lighting
