#pragma once

#include <array>

#include "platform/ui/DrawList.h"

/// Clockwise from the top left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The window pixels that a placed rectangle reaches.
inline Rect Bounds(const Placement& placement, const Rect& rect) {
    const Vec2 centre = placement.Apply(rect.Centre());
    const Vec2 reach = (glm::abs(placement.xAxis) * rect.Size().x + glm::abs(placement.yAxis) * rect.Size().y) / 2.f;
    return {centre - reach, centre + reach};
}

/// Neither turned nor mirrored.
inline bool IsUpright(const Placement& placement) {
    return std::abs(placement.xAxis.y) < placement.xAxis.x * 1e-4f &&
           std::abs(placement.yAxis.x) < placement.yAxis.y * 1e-4f;
}

inline Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * glm::clamp(color.a, 0.f, 1.f);
}
