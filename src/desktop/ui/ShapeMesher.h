#pragma once

#include <array>

#include "desktop/ui/UiBatcher.h"
#include "platform/ui/DrawList.h"

/// Cuts one shape into triangles. Only a ring along the edge of a large shape goes through the shader that measures the
/// distance to it; the inside is filled plainly, without blending when it is opaque, and a frame's is left out.
class ShapeMesher {
public:
    static void Add(const DrawShape& shape, const Rect& clip, UiBatcher& batcher);

private:
    ShapeMesher(const DrawShape& shape, const Rect& clip, UiBatcher& batcher);

    void Build();
    void UsePicture(const Texture& picture);
    void DescribeEdge();
    UiVertex VertexAt(Vec2 point) const;
    std::array<UiVertex, 4> VerticesOf(const Rect& area) const;
    /// Whether the four colours make a gradient that two triangles would show with a crease.
    bool IsTwisted() const;

    void Fill(const Rect& area, const UiPaint& paint);
    void FillRing(const Rect& outer, const Rect& inner);

    const DrawShape& shape;
    const Rect& clip;
    UiBatcher& batcher;

    /// Pixels to a unit.
    float scale;
    // In units.
    float fade;
    float radius;

    std::array<Vec4, 4> colors;
    bool pictureIsBottomUp = false;
    UiPaint insidePaint;
    UiPaint edgePaint{.hasEdge = true};
    /// What all the vertices have in common.
    UiVertex common;
};
