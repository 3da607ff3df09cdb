/*
 * Turns one drawn shape into vertices for the batcher and keeps the costlier edge shader to where
 * an outline needs it. Add drops shapes that would leave no mark, then makes a short-lived mesher
 * whose constructor settles scale, fade, radius and paints. Build then chooses between a snapped
 * block, an edged fill of the whole area, and an edged ring with a plain inside. DescribeEdge has
 * to run before any edged vertex is made, because VertexAt starts from a copy of the values it
 * stores.
 */
#include "desktop/ui/ShapeMesher.h"

#include <algorithm>
#include <cmath>

#include "desktop/gl/GpuTexture.h"
#include "desktop/ui/Quads.h"

namespace {

/// Half the width over which a sharp edge is smoothed.
constexpr float smoothingPixels = 0.7f;
/// A smaller inside isn't worth the extra triangles.
constexpr float smallestPlainPixels = 1200;
/// The share of the radius by which a round corner cuts into the rectangle, diagonally.
constexpr float cornerCut = 0.3f;
// So wide that the shader's second Inside term becomes zero, which leaves the interior filled.
constexpr float noFrame = 1e6f;
constexpr int twistedCells = 6;

/// An upright rectangle with its edges moved to the nearest pixel boundaries.
Rect Snapped(const Placement& placement, const Rect& rect) {
    // Undoes the placement by dividing by its two diagonal terms alone, so the caller must have
    // checked IsUpright first.
    const auto snap = [&](Vec2 point) {
        return (glm::round(placement.Apply(point)) - placement.origin) / Vec2(placement.xAxis.x, placement.yAxis.y);
    };
    return {snap(rect.min), snap(rect.max)};
}

}  // namespace

void ShapeMesher::Add(const DrawShape& shape, const Rect& clip, UiBatcher& batcher) {
    const Placement& placement = shape.placement;
    // Written so that a size that isn't a number draws nothing.
    const bool hasArea = shape.rect.Size().x * glm::length(placement.xAxis) > 0.01f &&
                         shape.rect.Size().y * placement.Scale() > 0.01f && shape.sweep > 0;
    const bool hasColor = std::ranges::any_of(shape.colors, [](Color color) { return color.a > 0.002f; });
    if (hasArea && hasColor && batcher.Shows(Bounds(placement, shape.rect.Grown(shape.blur)).Grown(1), clip)) {
        ShapeMesher(shape, clip, batcher).Build();
    }
}

// Blur also raises the radius, and half of either side caps it: a 100 by 20 shape with radius 30
// gets 10. The scale is a geometric mean, so factors of 2 and 8 give 4.
ShapeMesher::ShapeMesher(const DrawShape& shape, const Rect& clip, UiBatcher& batcher)
    : shape(shape),
      clip(clip),
      batcher(batcher),
      scale(std::sqrt(glm::length(shape.placement.xAxis) * shape.placement.Scale())),
      fade(std::max(shape.blur, smoothingPixels / scale)),
      radius(std::min({std::max(shape.radius, shape.blur), shape.rect.Size().x / 2, shape.rect.Size().y / 2})) {
    std::ranges::transform(shape.colors, colors.begin(), Premultiplied);
    // Has to come before UsePicture, which replaces the inside paint and so clears this mark: a
    // picture can have see-through pixels whatever its tint.
    insidePaint.isOpaque = std::ranges::all_of(colors, [](Vec4 color) { return color.a >= 1; });
    if (shape.texture) UsePicture(*shape.texture);
}

void ShapeMesher::Build() {
    const bool isWhole = shape.sweep >= 1;
    const Vec2 pixels = shape.rect.Size() * scale;
    // Thinner bars keep their smoothed edge, since rounding both sides of one 0.4 pixels wide
    // could leave nothing.
    const bool isBlock = radius <= 0 && shape.frame <= 0 && isWhole && std::min(pixels.x, pixels.y) >= 2;
    // Blocks that meet leave no seam when neither has a smoothed edge.
    if (isBlock && IsUpright(shape.placement)) return Fill(Snapped(shape.placement, shape.rect), insidePaint);

    DescribeEdge();
    const Rect outer = shape.rect.Grown(fade);
    // The inside must stay clear of the fade even at round corners. With radius 20 and fade 1 the
    // inset is 7, so the inner corner lies 18.4 from the arc's centre, within the 19 where
    // coverage is full.
    const Rect inner = shape.rect.Grown(-(fade + radius * cornerCut + std::max(shape.frame, 0.f)));
    const bool isLarge = !inner.IsEmpty() && inner.Size().x * inner.Size().y * scale * scale >= smallestPlainPixels;
    // A ring has colours only at its eight corners, so a twisted gradient needs the grid of Fill.
    // A partial sweep without a frame cuts through the middle, which the plain paint can't show.
    if (!isLarge || IsTwisted() || (!isWhole && shape.frame <= 0)) return Fill(outer, edgePaint);
    FillRing(outer, inner);
    if (shape.frame <= 0) Fill(inner, insidePaint);
}

void ShapeMesher::UsePicture(const Texture& picture) {
    const GpuTexture& gpu = GpuTexture::Of(picture);
    insidePaint = {.texture = gpu.name};
    edgePaint.texture = gpu.name;
    pictureIsBottomUp = gpu.bottomUp;
}

void ShapeMesher::DescribeEdge() {
    const float frame = shape.frame > 0 ? shape.frame * scale : noFrame;
    common.outline = Vec4((shape.rect.Size() / 2.f - radius) * scale, radius * scale, frame);
    const float angle = 2 * pi * shape.sweep;
    // The sweep runs clockwise from the top. Up to half a turn, a point must lie on the inner side
    // of both straight edges; beyond that, one is enough.
    const float side = shape.sweep >= 1 ? 0 : shape.sweep > 0.5f ? 1 : -1;
    common.sweepAndFade = Vec4(-std::cos(angle), -std::sin(angle), side, 0.5f / (fade * scale));
}

UiVertex ShapeMesher::VertexAt(Vec2 point) const {
    // In the margin outside the rectangle the colour is held at its border value, while the
    // texture coordinates run on past 0 and 1 so that the picture keeps its scale.
    const Vec2 share = (point - shape.rect.min) / shape.rect.Size();
    const Vec2 mix = glm::clamp(share, 0.f, 1.f);
    UiVertex vertex = common;
    vertex.position = shape.placement.Apply(point);
    vertex.uv = pictureIsBottomUp ? Vec2(share.x, 1 - share.y) : share;
    vertex.color = glm::mix(glm::mix(colors[0], colors[1], mix.x), glm::mix(colors[3], colors[2], mix.x), mix.y);
    vertex.local = (point - shape.rect.Centre()) * scale;
    return vertex;
}

std::array<UiVertex, 4> ShapeMesher::VerticesOf(const Rect& area) const {
    const auto [a, b, c, d] = Corners(area);
    return {VertexAt(a), VertexAt(b), VertexAt(c), VertexAt(d)};
}

bool ShapeMesher::IsTwisted() const {
    // Zero when colours change evenly: a channel of 0, 0.5, 1, 0.5 around the corners cancels out,
    // while 1, 0, 1, 0 gives 2.
    return glm::length(colors[0] + colors[2] - colors[1] - colors[3]) > 0.02f;
}

void ShapeMesher::Fill(const Rect& area, const UiPaint& paint) {
    const int cells = IsTwisted() ? twistedCells : 1;
    const auto knot = [&](int x, int y) { return glm::mix(area.min, area.max, Vec2(x, y) / Vec2(cells)); };
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) batcher.AddQuad(paint, clip, VerticesOf({knot(x, y), knot(x + 1, y + 1)}));
    }
}

void ShapeMesher::FillRing(const Rect& outer, const Rect& inner) {
    // Corners 0 to 3 are the outer ones and 4 to 7 the inner, with two triangles to a side.
    static constexpr GLuint indices[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    std::array<UiVertex, 8> corners;
    std::ranges::copy(VerticesOf(outer), corners.begin());
    std::ranges::copy(VerticesOf(inner), corners.begin() + 4);
    batcher.Add(edgePaint, clip, corners, indices);
}
