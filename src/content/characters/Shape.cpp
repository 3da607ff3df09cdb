#include "content/characters/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/MeshBuilder.h"

namespace {

// Locks are laid on a dome over a cylinder, a little flattened from front to back.
constexpr float scalpRadius = 0.372f;
constexpr float scalpHeight = 0.35f;
constexpr float scalpDepth = 0.9f;
constexpr Vec3 scalpCentre{0, 1.24f, 0};

// Steps of painted shadow: in a skirt's folds for each unit of pleat, and on the underside of a lock.
constexpr float foldShade = 9;
constexpr float undersideShade = 1.2f;

// The band of shine that runs round the hair.
constexpr float glossY = 1.43f;
constexpr float glossReach = 0.1f;
constexpr float glossSteps = 1.3f;
constexpr float rootsY = 1.54f;

Vec3 Bearing(float degrees) {
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

/// `along` is 0 at the shape's start and 1 at its far end.
Color Faded(Color color, const Shape& shape, const Palette& palette, float along) {
    if (!shape.fade) return color;
    return color.Mix(shape.fade->In(palette), std::clamp((along - shape.fadeFrom) / (1 - shape.fadeFrom), 0.f, 1.f));
}

MeshBuilder Painted(MeshBuilder mesh, const Shape& shape, const Palette& palette) {
    const Color color = shape.paint.In(palette);
    return mesh.Each([&](Vertex& vertex) { vertex.color = Faded(color, shape, palette, vertex.uv.y); });
}

MeshBuilder Lathe(const Shape& shape, const Palette& palette) {
    struct Row {
        Vec4 ring;
        Color color;
    };
    // A change of colour repeats its ring, which keeps the edge crisp and costs no triangle.
    std::vector<Row> rows;
    Color color = shape.paint.In(palette);
    for (const Shape::Point& point : shape.points) {
        if (point.paint && !rows.empty()) rows.push_back({point.value, color});
        if (point.paint) color = point.paint->In(palette);
        rows.push_back({point.value, color});
    }
    const int last = static_cast<int>(rows.size()) - 1;
    const float top = rows.front().ring.x, height = std::max(top - rows.back().ring.x, 0.001f);
    const auto dropOf = [&](Vec4 ring) { return std::clamp((top - ring.x) / height, 0.f, 1.f); };
    const auto isRidge = [&](float u) { return std::lround(u * shape.sides) % 2 == 1; };
    const auto rowAt = [&](float v) { return rows[last - std::lround(v * last)]; };

    MeshBuilder mesh = MeshBuilder::Sheet(shape.sides, last, [&](float u, float v) {
        const Vec4 ring = rowAt(v).ring;
        const float ridge = isRidge(u) ? dropOf(ring) : 0;
        const Vec3 out = Bearing((2 * u - 1) * ring.w) * ring.y * (1 + shape.pleat * ridge);
        return Vec3(out.x, ring.x - shape.scallop * ridge * ridge * ridge, out.z * shape.depth + ring.z);
    });
    mesh.Each([&](Vertex& vertex) {
        const Row row = rowAt(vertex.uv.y);
        vertex.color = Faded(row.color, shape, palette, dropOf(row.ring));
        if (!isRidge(vertex.uv.x)) vertex.color = Darker(vertex.color, shape.pleat * foldShade * dropOf(row.ring));
    });
    if (shape.lining) mesh.Add(MeshBuilder(mesh).TurnInsideOut().Paint(shape.lining->In(palette)).Outline(0));
    return mesh;
}

MeshBuilder Tube(const Shape& shape) {
    std::vector<TubePoint> spine;
    for (const Shape::Point& point : shape.points) spine.push_back({Vec3(point.value), point.value.w});
    return MeshBuilder::Tube(spine, {shape.sides, shape.steps, shape.depth, shape.facing});
}

/// From the scalp laid out flat: x runs round the head, y up from its widest ring, and z away from it.
Vec3 OnScalp(Vec3 flat) {
    const float slope = std::min(std::max(flat.y, 0.f) / scalpHeight, pi / 2);
    const Vec3 out = Bearing(glm::degrees(flat.x / scalpRadius)) * std::cos(slope) * (scalpRadius + flat.z);
    return scalpCentre + out + upAxis * (std::min(flat.y, 0.f) + std::sin(slope) * (scalpHeight + flat.z));
}

/// It is drawn on the flat scalp and then wrapped, so it hugs the head and narrows toward the crown.
MeshBuilder Lock(const Shape& shape, const Palette& palette) {
    std::vector<TubePoint> spine;
    for (const Shape::Point& point : shape.points) {
        const float bearing = point.value.x, rise = point.value.y - scalpCentre.y, lift = point.value.z;
        const float up = rise < 0 ? rise : std::asin(std::min(rise / scalpHeight, 1.f)) * scalpHeight;
        spine.push_back({{glm::radians(bearing) * scalpRadius, up, lift}, point.value.w});
    }
    const MeshBuilder lock = MeshBuilder::Tube(spine, {shape.sides, shape.steps, shape.depth}).Deform(OnScalp);
    return Painted(lock, shape, palette).Each([](Vertex& vertex) {
        const float underside = std::abs(2 * vertex.uv.x - 1);
        vertex.color = Darker(vertex.color, undersideShade * underside * underside);
        const float gloss = std::max(1 - std::abs(vertex.position.y - glossY) / glossReach, 0.f);
        vertex.color = Lighter(vertex.color, glossSteps * gloss * (1 - underside));
        // Where the roots crowd together, their outlines would only be a scribble.
        vertex.outline = std::clamp((rootsY - vertex.position.y) / (rootsY - glossY), 0.f, 1.f);
        // Leaning toward the head's own roundness, the locks shade as one mass of hair.
        const Vec3 centre{0, std::min(vertex.position.y, scalpCentre.y), 0};
        vertex.normal = DirectionOf(vertex.normal + DirectionOf(vertex.position - centre) * 0.6f);
    });
}

/// A cushion: the outline drawn up to a point on either side. Every corner must be in sight of the origin.
MeshBuilder Plate(const Shape& shape) {
    const int count = static_cast<int>(shape.points.size());
    const auto corner = [&](long index) { return Vec3(shape.points[index % count].value); };
    float winding = 0;
    for (int i = 0; i < count; ++i) winding += glm::cross(corner(i), corner(i + 1)).z;
    const float thickness = std::copysign(shape.depth, winding);
    return MeshBuilder::Sheet(count, 2,
                              [&](float u, float v) {
                                  return v == 0.5f ? corner(std::lround(u * count))
                                                   : Vec3(0, 0, (v - 0.5f) * thickness);
                              })
        .Each([](Vertex& vertex) { vertex.uv.y = vertex.uv.y == 0.5f; });
}

MeshBuilder Surface(const Shape& shape, const Palette& palette) {
    switch (shape.kind) {
        case Shape::Kind::Lathe: return Lathe(shape, palette);
        case Shape::Kind::Tube: return Painted(Tube(shape), shape, palette);
        case Shape::Kind::Lock: return Lock(shape, palette);
        case Shape::Kind::Plate: return Painted(Plate(shape), shape, palette);
        case Shape::Kind::Ball:
            return Painted(MeshBuilder::Ellipsoid(shape.points[0].value, shape.sides, shape.sides / 2 + 1), shape,
                           palette);
        case Shape::Kind::Use: break;
    }
    Palette inner = palette;
    inner.colors[Palette::Key] = shape.paint.In(palette);
    return BuildPart(*shape.used, inner);
}

MeshBuilder Placed(const Shape& shape, const Palette& palette) {
    MeshBuilder mesh = Surface(shape, palette);
    if (shape.glow) mesh.Glow(*shape.glow);
    if (shape.outline) mesh.Each([&shape](Vertex& vertex) { vertex.outline *= *shape.outline; });
    if (!shape.fan.empty()) {
        const MeshBuilder blade = std::exchange(mesh, {});
        for (const Vec3 turn : shape.fan) mesh.Add(MeshBuilder(blade).Turn(turn));
    }
    if (shape.kind == Shape::Kind::Lock) mesh.Scale({1, 1, scalpDepth});
    mesh.Scale(shape.scale).Turn(shape.turn).Move(shape.at);
    if (shape.mirror) mesh.Mirror();
    if (shape.skin) mesh.Bind([&shape](Vec3 position) { return shape.skin->At(position); });
    return mesh;
}

}  // namespace

MeshBuilder BuildPart(const Part& part, const Palette& palette) {
    MeshBuilder mesh;
    for (const Shape& shape : part) mesh.Add(Placed(shape, palette));
    return mesh;
}
