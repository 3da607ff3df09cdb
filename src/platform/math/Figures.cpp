/*
 * Builds each figure from a few simple shapes by combining their distances: `std::min` joins
 * parts, `std::max` keeps their overlap, and a negated distance cuts a part out. Symmetric figures
 * fold the point first, so that describing one half, quarter or sector is enough.
 */
#include "platform/math/Figures.h"

#include <algorithm>

namespace figure {
namespace {

float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

/// Folds the plane into half of one of `count` sectors, whose axis is +Y.
Vec2 Folded(Vec2 p, int count) {
    const float sector = 2 * pi / count;
    // With x passed first, the angle is measured from +Y. For 5 sectors of 72°, a point at 100°
    // leaves a remainder of 28° and lands 28° from the axis.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), sector));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(p);
}

}  // namespace

float Disc(Vec2 p) {
    return glm::length(p) - 1;
}

float Box(Vec2 p, Vec2 half, float radius) {
    // The box is shrunk by `radius` here and the distance lowered by it below, which rounds the
    // corners without moving the sides.
    const Vec2 out = glm::abs(p) - half + radius;
    return glm::length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - radius;
}

float Star(Vec2 p) {
    const Vec2 fromTip = Folded(p, 5) - Vec2(0, 0.86f);
    const Vec2 edge = glm::normalize(Vec2(0.52f, -1));
    // Beyond the end of the edge the tip itself is nearest. Its rounding brings it out to 0.86 +
    // 0.14 = 1.
    if (glm::dot(fromTip, edge) < 0) return glm::length(fromTip) - 0.14f;
    return glm::dot(fromTip, Vec2(-edge.y, edge.x)) - 0.14f;
}

float Heart(Vec2 p) {
    p = {std::abs(p.x), p.y + 0.9f};
    // Turns the plane by 45°, so that the box stands on one corner, the heart's lower point.
    const Vec2 turned = Vec2(p.x + p.y, p.y - p.x) * 0.7071f;
    return std::min(Box(turned - 0.55f, Vec2(0.55f), 0.08f), Circle(p, {0.42f, 1.2f}, 0.55f));
}

float Sparkle(Vec2 p) {
    return std::max(1.03f - glm::distance(glm::abs(p), Vec2(1.03f)), Disc(p));
}

float Moon(Vec2 p) {
    return std::max(Disc(p), -Circle(p, {0.5f, 0.3f}, 0.82f));
}

float Flower(Vec2 p) {
    return std::max(Circle(Folded(p, 5), {0, 0.6f}, 0.4f), 0.26f - glm::length(p));
}

float Cloud(Vec2 p) {
    return std::min({Box(p - Vec2(0, -0.2f), {1, 0.28f}, 0.28f), Circle(p, {-0.32f, 0.1f}, 0.36f),
                     Circle(p, {0.22f, 0.16f}, 0.46f)});
}

float Paw(Vec2 p) {
    p.x = std::abs(p.x);
    return std::min({Circle({p.x * 0.82f, p.y}, {0, -0.36f}, 0.44f), Circle(p, {0.28f, 0.54f}, 0.23f),
                     Circle(p, {0.72f, 0.14f}, 0.22f)});
}

float Note(Vec2 p) {
    const float flag = Box({p.x - 0.36f, p.y + p.x * 0.5f - 0.84f}, {0.32f, 0.2f}, 0.1f);
    return std::min({Circle(p, {-0.2f, -0.55f}, 0.42f), Box(p - Vec2(0.12f, 0.18f), {0.1f, 0.76f}, 0.08f), flag});
}

}  // namespace figure
