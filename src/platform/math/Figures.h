#pragma once

#include "platform/math/Math.h"

/// Flat figures for painted textures. Each is centred, reaches out to about 1, and is given as the rough distance from
/// its edge: negative inside.
namespace figure {

float Disc(Vec2 p);
float Box(Vec2 p, Vec2 half, float radius = 0);
float Star(Vec2 p);
float Heart(Vec2 p);
/// A four-pointed twinkle.
float Sparkle(Vec2 p);
float Moon(Vec2 p);
float Flower(Vec2 p);
float Cloud(Vec2 p);
float Paw(Vec2 p);
float Note(Vec2 p);

/// How much of a pixel of that width the figure covers.
inline float Coverage(float distance, float pixel) {
    return glm::clamp(0.5f - distance / pixel, 0.f, 1.f);
}

}  // namespace figure
