/*
 * Makes the basic shapes, mostly by laying out rows of vertices and having Stitch join them into
 * quads. Rows that close on themselves repeat their first column at the end, so that the texture
 * can run on to 1 there. Shapes may place several vertices on one spot, to keep an edge sharp or
 * to close a pole, and count on AddTriangle to drop the empty triangles between them. Sheet and
 * Tube take their normals from Smooth, while Lathe, Flat, Extrude and the rounded Box set them
 * directly.
 */
#include <algorithm>
#include <numeric>

#include "platform/render/MeshBuilder.h"

namespace {

float Cross(Vec2 a, Vec2 b) {
    // Positive when b lies counter-clockwise from a.
    return a.x * b.y - a.y * b.x;
}

/// The point of the unit circle in the XZ plane, starting at the back so that seams lie there.
Vec3 Around(float turn) {
    // Turns 0, 0.25, 0.5 and 0.75 give -Z, -X, +Z and +X. At the front this runs left to right,
    // which makes stitched rows that go upward face outward.
    return {-std::sin(turn * 2 * pi), 0, -std::cos(turn * 2 * pi)};
}

// `normal` is for shading and differs between the two copies of a sharp bend; `outward` is the
// same for both, so that they stay together when a bevel moves them.
struct EdgePoint {
    Vec2 at;
    Vec2 normal;
    /// The mean of the normals on either side.
    Vec2 outward;
};

/// A line's points with the normals on its right. A sharp bend comes twice, once for each side.
std::vector<EdgePoint> WithNormals(const std::vector<Vec2>& line, bool closed) {
    constexpr float sharpCosine = 0.45f;
    const auto normalOf = [](Vec2 from, Vec2 to) {
        return Vec2(DirectionOf({to.y - from.y, from.x - to.x, 0}, Vec3(0)));
    };
    const std::size_t count = line.size();
    std::vector<EdgePoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        // The neighbours wrap around, which suits a closed line. The two ends of an open one have
        // a single real side, whose normal replaces the other below.
        Vec2 before = normalOf(line[(i + count - 1) % count], line[i]);
        Vec2 after = normalOf(line[i], line[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        const Vec2 mean = DirectionOf({before + after, 0});
        // Bends of more than about 63 degrees count as sharp: a square's corner (cosine 0) is
        // doubled, a regular hexagon's (0.5) is not.
        if (glm::dot(before, after) < sharpCosine) {
            points.insert(points.end(), {{line[i], before, mean}, {line[i], after, mean}});
        } else {
            points.push_back({line[i], mean, mean});
        }
    }
    // Closes the loop for Stitch. A square gives 9 points: two for each corner and the first
    // again.
    if (closed && !points.empty()) points.push_back(points.front());
    return points;
}

void MakeCounterClockwise(std::vector<Vec2>& outline) {
    float area = 0;
    // Adds up to twice the signed area, which is negative for a clockwise outline.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// Whether the corner at `at` of what is left of an outline can be cut off without cutting into the rest.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left, std::size_t at) {
    const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[at]];
    const Vec2 c = outline[left[(at + 1) % left.size()]];
    // The strict comparison rejects straight and inward corners. Points on the triangle's edges
    // count as inside it.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               // Points are compared by position, so another point that repeats one of the corners
               // doesn't block the cut.
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Position and radius along a Catmull-Rom curve through the spine.
std::vector<Vec4> Resample(const std::vector<TubePoint>& spine, int steps) {
    const int last = static_cast<int>(spine.size()) - 1;
    const auto point = [&](int i) { return Vec4(spine[i].at, spine[i].radius); };
    const auto slope = [&](int i) {
        // The ends have a neighbour on one side only, so their slope spans one step instead of
        // two.
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        return (point(after) - point(before)) / static_cast<float>(after - before);
    };
    std::vector<Vec4> samples;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A cubic Hermite curve: each stretch starts exactly on its point and shares its slope
            // with the stretch before. The end point is left to the next stretch or to the line
            // after the loop, so 3 points at 3 steps give 7 samples.
            samples.push_back(glm::mix(point(i), point(i + 1), t * t * (3 - 2 * t)) +
                              slope(i) * (t * (1 - t) * (1 - t)) - slope(i + 1) * (t * t * (1 - t)));
        }
    }
    samples.push_back(point(last));
    return samples;
}

}  // namespace

MeshBuilder MeshBuilder::Box(Vec3 size, float radius, int steps) {
    MeshBuilder box;
    if (radius <= 0) {
        const MeshBuilder face = Flat({{-.5f, -.5f}, {.5f, -.5f}, {.5f, .5f}, {-.5f, .5f}}).Move({0, 0, .5f});
        for (const Vec3 turn :
             {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
            // Each face brings its own four vertices, so the normals stay flat and the edges
            // sharp.
            box.Add(MeshBuilder(face).Turn(turn));
        }
        return box.Scale(size);
    }

    // A sphere whose eight octants are pulled apart to the corners.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Half the size of the core that the rounding surrounds; it is 0 along an axis that the radius
    // fills.
    const Vec3 inner = size * 0.5f - radius;
    // Each quarter turn and each half of the height has its own `span` samples, both ends
    // included, so the borders between octants appear twice. One step gives 9 columns and 4 rows,
    // at latitudes -90, 0, 0 and 90 degrees. The two rows at 0 are pulled apart into the flat
    // walls. `steps` must be at least 1.
    const int span = steps + 1, columns = 4 * span + 1, rows = 2 * span;
    for (int row = 0; row < rows; ++row) {
        const float latitude = (row / span - 1 + static_cast<float>(row % span) / steps) * pi / 2;
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / span;
            const Vec3 normal = Around((quarter + static_cast<float>(column % span) / steps) / 4) * std::cos(latitude) +
                                upAxis * std::sin(latitude);
            // The octant's direction, with 1 or -1 on each axis.
            const Vec3 corner = glm::sign(Around((quarter + 0.5f) / 4) + upAxis * (row < span ? -1.f : 1.f));
            box.AddVertex(corner * inner + normal * radius, normal, Vec2(column, row) / Vec2(columns - 1, rows - 1));
        }
    }
    box.Stitch(columns, rows);
    const int top = (rows - 1) * columns;
    // The first and last rows each shrink to the four corners of a rectangle, `span` vertices
    // apart, which two triangles close. Bottom and top are wound opposite ways to face outward.
    for (const int corner : {span, 2 * span}) {
        box.AddTriangle(0, corner + span, corner);
        box.AddTriangle(top, top + corner, top + corner + span);
    }
    return box;
}

MeshBuilder MeshBuilder::Ellipsoid(Vec3 radii, int sides, int rings) {
    // On the unit sphere a position is its own normal, so the normals have to be set before Scale,
    // which then adapts them to the radii.
    return Sheet(sides, rings,
                 [](float u, float v) { return Around(u) * std::sin(v * pi) - upAxis * std::cos(v * pi); })
        .Each([](Vertex& vertex) { vertex.normal = vertex.position; })
        .Scale(radii);
}

MeshBuilder MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    MeshBuilder lathe;
    const std::vector<EdgePoint> points = WithNormals(profile, false);
    for (std::size_t row = 0; row < points.size(); ++row) {
        const EdgePoint& point = points[row];
        for (int side = 0; side <= sides; ++side) {
            // A sharp bend yields two rings on the same spot with different normals. Calling
            // Smooth on the result would join them and round the bend off.
            const Vec2 uv = Vec2(side, row) / Vec2(sides, points.size() - 1);
            lathe.AddVertex(Around(uv.x) * point.at.x + upAxis * point.at.y,
                            Around(uv.x) * point.normal.x + upAxis * point.normal.y, uv);
        }
    }
    lathe.Stitch(sides + 1, static_cast<int>(points.size()));
    return lathe;
}

MeshBuilder MeshBuilder::Tube(const std::vector<TubePoint>& spine, TubeStyle style) {
    MeshBuilder tube;
    // Fewer than two points have no direction, and give an empty builder.
    if (spine.size() < 2) return tube;
    const std::vector<Vec4> samples = Resample(spine, style.steps);
    const int rings = static_cast<int>(samples.size());
    Vec3 facing = style.facing;
    for (int ring = 0; ring < rings; ++ring) {
        const Vec3 along = DirectionOf(samples[std::min(ring + 1, rings - 1)] - samples[std::max(ring - 1, 0)]);
        // Each ring takes over the last one's frame, so the tube never twists.
        const Vec3 across = glm::cross(along, facing);
        // When the spine runs almost along `facing`, the cross product is too short to trust, so a
        // sideways direction is derived from the spine alone.
        const Vec3 side =
            glm::length(across) > 1e-3f ? glm::normalize(across) : RotationBetween(upAxis, along) * rightAxis;
        // This is the old `facing` made square to the spine again, and it carries over to the next
        // ring.
        facing = glm::cross(side, along);
        for (int corner = 0; corner <= style.sides; ++corner) {
            const Vec2 uv = Vec2(corner, ring) / Vec2(style.sides, rings - 1);
            const Vec3 around = Around(uv.x);
            const Vec3 out = side * around.x + facing * around.z * style.flatten;
            // The curve through the radii can dip below zero between points, which would turn the
            // ring inside out.
            tube.AddVertex(Vec3(samples[ring]) + out * std::max(samples[ring].w, 0.f), DirectionOf(out), uv);
        }
    }
    tube.Stitch(style.sides + 1, rings);
    const int end = (rings - 1) * (style.sides + 1);
    // A fan over each end ring. It stops before vertex `sides`, which repeats vertex 0, so 6 sides
    // take 4 triangles.
    for (int corner = 1; corner + 1 < style.sides; ++corner) {
        tube.AddTriangle(0, corner + 1, corner);
        tube.AddTriangle(end, end + corner, end + corner + 1);
    }
    return tube.Smooth();
}

MeshBuilder MeshBuilder::Flat(std::vector<Vec2> outline) {
    MakeCounterClockwise(outline);
    Bounds bounds;
    for (const Vec2 point : outline) bounds.Include({point, 0});
    MeshBuilder flat;
    for (const Vec2 point : outline) {
        // Stretches the picture over the outline's bounds. The lower limit avoids dividing by zero
        // when the outline has no width or height.
        flat.AddVertex({point, 0}, {0, 0, 1}, (point - Vec2(bounds.min)) / glm::max(Vec2(bounds.Size()), 1e-6f));
    }
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one corner at a time, which takes n - 2 rounds for n points. If no corner passes
    // the test, the search ends on the last one and cuts it anyway, so the loop always finishes.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(outline, left, ear)) ++ear;
        flat.AddTriangle(left[(ear + left.size() - 1) % left.size()], left[ear], left[(ear + 1) % left.size()]);
        left.erase(left.begin() + ear);
    }
    return flat;
}

MeshBuilder MeshBuilder::Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    // Puts the right-hand normals of WithNormals on the outside.
    MakeCounterClockwise(outline);
    const std::vector<EdgePoint> edge = WithNormals(outline, true);
    const float half = depth / 2;
    // At most, the two wall rings meet in the middle.
    bevel = std::min(bevel, half);

    MeshBuilder solid;
    int rows = 0;
    // `tilt` is 0 on the wall, and -1 or 1 where a bevel meets a face.
    const auto addRing = [&](float z, float tilt) {
        for (const EdgePoint& point : edge) {
            // Only the outer rings are drawn in. A depth of 1 with a bevel of 0.1 puts rings at
            // -0.5, -0.4, 0.4 and 0.5, and the shading runs from the wall's normal to the face's
            // across each bevel.
            solid.AddVertex({point.at - point.outward * bevel * std::abs(tilt), z},
                            tilt == 0 ? Vec3(point.normal, 0) : Vec3(0, 0, tilt), Vec2(0));
        }
        ++rows;
    };
    if (bevel > 0) addRing(-half, -1);
    addRing(bevel - half, 0);
    addRing(half - bevel, 0);
    if (bevel > 0) addRing(half, 1);
    solid.Stitch(static_cast<int>(edge.size()), rows);

    std::vector<Vec2> inset;
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        // Undoes the doubling of sharp bends and skips the closing point. The shift is the same as
        // for the outer rings, so the faces meet them exactly.
        if (i == 0 || edge[i].at != edge[i - 1].at) inset.push_back(edge[i].at - edge[i].outward * bevel);
    }
    MeshBuilder face = Flat(inset).Move({0, 0, half});
    solid.Add(face);
    // Scale changes `face` itself, which is fine once the front has been copied into `solid`. The
    // reflection also makes the back face -Z.
    return solid.Add(face.Scale({1, 1, -1}));
}

MeshBuilder MeshBuilder::Sheet(int columns, int rows, const std::function<Vec3(float, float)>& surface) {
    MeshBuilder sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            // The up normal is a placeholder until Smooth. Where the surface meets itself, as on a
            // sphere, Smooth joins the edges by position.
            sheet.AddVertex(surface(uv.x, uv.y), upAxis, uv);
        }
    }
    sheet.Stitch(columns + 1, rows + 1);
    return sheet.Smooth();
}
