#pragma once

#include <limits>

#include "platform/math/Math.h"

/// A half-line. The direction has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = forwardAxis;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. A default one is empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    /// Half the size.
    Vec3 Extents() const { return Size() * 0.5f; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Mat4& matrix) const {
        Vec3 reach{0};
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Extents()[axis];
        return Around(Vec3(matrix * Vec4(Centre(), 1)), reach * 2.f);
    }
};

/// The direction of `vector`, or `fallback` when it has none.
inline Vec3 DirectionOf(Vec3 vector, Vec3 fallback = upAxis) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}
