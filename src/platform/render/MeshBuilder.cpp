/*
 * Changes geometry that a builder already holds, and offers the private helpers from which shapes
 * are put together. Vertices, skin weights and blend shape offsets are tied together by vertex
 * index, so the methods here append vertices but never remove or reorder them. Transform carries
 * Turn and Scale, and Each carries the changes that touch one vertex at a time. Normals follow
 * Transform directly, while Deform has Smooth take them anew from the triangles.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

namespace {

/// Equal for vertices that lie on one spot.
std::uint64_t SpotKey(Vec3 position) {
    std::uint64_t key = 0;
    // Each axis gets 21 bits, in steps of 1/8191, so coordinates about 256 units apart share a
    // key. The added 0.13 keeps common values off a rounding boundary: 0.5 gives 4095.5, which
    // would fall either way by the smallest error, but 4095.63 is firmly 4096.
    for (int axis = 0; axis < 3; ++axis) key = key << 21 | (std::lround(position[axis] * 8191 + 0.13f) & 0x1FFFFF);
    return key;
}

void ReverseWinding(MeshData& data) {
    for (auto& slot : data.slots) {
        // Swapping two corners turns the triangle's face to the other side. Vertex normals are
        // left to the caller.
        for (std::size_t i = 0; i < slot.size(); i += 3) std::swap(slot[i], slot[i + 1]);
    }
}

Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    // Points to the side from which a, b, c run counter-clockwise. Its length is twice the
    // triangle's area, so it is zero for a triangle without area.
    return glm::cross(b - a, c - a);
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    // Taken before the insertion, as the shift for all incoming indices: with 8 vertices here, the
    // other's vertex 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), other.data.vertices.begin(), other.data.vertices.end());
    data.skin.insert(data.skin.end(), other.data.skin.begin(), other.data.skin.end());
    data.slots.resize(std::max(data.slots.size(), other.data.slots.size()));
    for (std::size_t slot = 0; slot < other.data.slots.size(); ++slot) {
        for (const std::uint32_t index : other.data.slots[slot]) data.slots[slot].push_back(first + index);
    }
    for (const BlendShape& shape : other.data.blendShapes) {
        // Shapes of the same name merge, so one weight moves both parts. The reference is used up
        // before the next call to Shape, which may grow the list and move its elements.
        BlendShape& own = Shape(shape.name);
        for (const auto& [vertex, by] : shape.offsets) own.offsets.push_back({first + vertex, by});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 by) {
    for (Vertex& vertex : data.vertices) vertex.position += by;
    return *this;
}

MeshBuilder& MeshBuilder::Turn(Vec3 degrees) {
    return Transform(glm::mat4_cast(FromEuler(degrees)));
}

MeshBuilder& MeshBuilder::Scale(Vec3 by) {
    return Transform(glm::scale(Mat4(1), by));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // A negative determinant means a mirror image. It also flips the sign of the cofactors, so the
    // normal is negated beforehand to cancel that, and the winding is reversed below to keep the
    // faces outward.
    const bool reflects = glm::determinant(linear) < 0;
    // The cofactors carry normals like the inverse transpose, and exist for a flattening too.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (Vertex& vertex : data.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = DirectionOf(cofactors * (reflects ? -vertex.normal : vertex.normal));
    }
    for (BlendShape& shape : data.blendShapes) {
        // Offsets are differences between positions, so they take the linear part but no
        // translation.
        for (BlendShape::Offset& offset : shape.offsets) offset.by = linear * offset.by;
    }
    if (reflects) ReverseWinding(data);
    return *this;
}

MeshBuilder& MeshBuilder::Mirror() {
    // Scale changes its builder in place, and Add reads its source while its own lists grow, so
    // both work on a copy. Vertices on x = 0 end up doubled.
    return Add(MeshBuilder(*this).Scale({-1, 1, 1}));
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move) {
    // Offsets recorded by an earlier Morph are not passed through `move`.
    for (Vertex& vertex : data.vertices) vertex.position = move(vertex.position);
    return Smooth();
}

MeshBuilder& MeshBuilder::Smooth() {
    std::unordered_map<std::uint64_t, Vec3> sums;
    // Vertices on one spot point to one shared sum. The pointers stay valid while the map grows,
    // because an unordered_map never moves its elements.
    std::vector<Vec3*> sumOf;
    for (const Vertex& vertex : data.vertices)
        sumOf.push_back(&sums.try_emplace(SpotKey(vertex.position), 0.f).first->second);
    for (const auto& slot : data.slots) {
        for (std::size_t i = 0; i < slot.size(); ++i) {
            // Step 0 is the vertex at i itself and the others follow in winding order: for i = 7
            // the steps give places 7, 8 and 6. The normal thus comes out alike from all three
            // corners, while the angle is the one at i.
            const auto corner = [&](std::size_t step) {
                return data.vertices[slot[i - i % 3 + (i + step) % 3]].position;
            };
            // Weighted by the corner's angle, so that the way a quad was split doesn't show.
            const Vec3 normal = AreaNormal(corner(0), corner(1), corner(2));
            // A right angle weighs π/2 whether one triangle fills it or two of π/4 share it.
            const float angle = std::atan2(glm::length(normal), glm::dot(corner(1) - corner(0), corner(2) - corner(0)));
            *sumOf[slot[i]] += DirectionOf(normal, Vec3(0)) * angle;
        }
    }
    for (std::size_t i = 0; i < sumOf.size(); ++i)
        data.vertices[i].normal = DirectionOf(*sumOf[i], data.vertices[i].normal);
    return *this;
}

MeshBuilder& MeshBuilder::TurnInsideOut() {
    // Winding and normals have to turn together, or the lit side and the visible side would
    // differ.
    ReverseWinding(data);
    return Each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

MeshBuilder& MeshBuilder::Cut(const std::function<bool(Vec3, Vec3)>& hidden) {
    for (auto& slot : data.slots) {
        std::vector<std::uint32_t> kept;
        for (std::size_t i = 0; i < slot.size(); i += 3) {
            const auto at = [&](std::size_t corner) { return data.vertices[slot[i + corner]].position; };
            // The normal comes from the winding, not from the vertices, so it is right even before
            // smoothing.
            if (hidden((at(0) + at(1) + at(2)) / 3.f, DirectionOf(AreaNormal(at(0), at(1), at(2))))) continue;
            kept.insert(kept.end(), {slot[i], slot[i + 1], slot[i + 2]});
        }
        // The vertices of dropped triangles stay, which keeps indices, skin and blend shape
        // offsets valid.
        slot = std::move(kept);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Each([color](Vertex& vertex) { vertex.color = color; });
}

MeshBuilder& MeshBuilder::Paint(float fromY, Color from, float toY, Color to) {
    return Each([=](Vertex& vertex) {
        // Heights outside the range take the nearer end's colour. From 1 to 3, a vertex at 1.5
        // mixes at 0.25. Equal heights would divide by zero, so they give `from` throughout.
        vertex.color =
            from.Mix(to, fromY == toY ? 0 : std::clamp((vertex.position.y - fromY) / (toY - fromY), 0.f, 1.f));
    });
}

MeshBuilder& MeshBuilder::Glow(float glow) {
    return Each([glow](Vertex& vertex) { vertex.glow = glow; });
}

MeshBuilder& MeshBuilder::Outline(float scale) {
    return Each([scale](Vertex& vertex) { vertex.outline = scale; });
}

MeshBuilder& MeshBuilder::Each(const std::function<void(Vertex&)>& change) {
    std::ranges::for_each(data.vertices, change);
    return *this;
}

MeshBuilder& MeshBuilder::InSlot(int slot) {
    // Collected before the slots are cleared. Triangles from all slots end up in the one asked
    // for: InSlot(2) leaves slots 0 and 1 empty.
    std::vector<std::uint32_t> all;
    for (const auto& indices : data.slots) all.insert(all.end(), indices.begin(), indices.end());
    data.slots.assign(slot + 1, {});
    data.slots[slot] = std::move(all);
    return *this;
}

MeshBuilder& MeshBuilder::Bind(int bone) {
    std::ranges::fill(data.skin, BoneWeights::Of(bone));
    return *this;
}

MeshBuilder& MeshBuilder::Bind(const std::function<BoneWeights(Vec3)>& weigh) {
    // Writes into `skin` without growing it, relying on AddVertex and Add to keep one entry for
    // each vertex. Positions are weighed as they are now, so a later Move doesn't change the
    // weights.
    std::ranges::transform(data.vertices, data.skin.begin(), weigh, &Vertex::position);
    return *this;
}

MeshBuilder& MeshBuilder::Morph(const std::string& name, const std::function<Vec3(Vec3)>& move) {
    return Morph(name, MeshBuilder(*this).Each([&move](Vertex& vertex) { vertex.position = move(vertex.position); }));
}

MeshBuilder& MeshBuilder::Morph(const std::string& name, const MeshBuilder& target) {
    BlendShape& shape = Shape(name);
    for (std::uint32_t i = 0; i < data.vertices.size(); ++i) {
        // Vertices are paired by index, and `at` throws if the target has fewer.
        const Vec3 by = target.data.vertices.at(i).position - data.vertices[i].position;
        // Vertices that stay put are not stored. Offsets are appended, so a second Morph of the
        // same name adds to the first.
        if (by != Vec3(0)) shape.offsets.push_back({i, by});
    }
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    data.vertices.push_back({position, normal, uv});
    data.skin.emplace_back();
    return static_cast<std::uint32_t>(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto same = [this](std::uint32_t one, std::uint32_t other) {
        return glm::distance(data.vertices[one].position, data.vertices[other].position) < 1e-6f;
    };
    // Compares positions rather than indices, since a pole or a doubled ring has separate vertices
    // on one spot. Needs slot 0 to exist.
    if (!same(a, b) && !same(b, c) && !same(c, a)) data.slots[0].insert(data.slots[0].end(), {a, b, c});
}

void MeshBuilder::Stitch(int columns, int rows) {
    // The grid must be the last thing added, row by row.
    const auto first = static_cast<std::uint32_t>(data.vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            // With 3 columns, the first quad becomes 0, 1, 4 and 0, 4, 3: counter-clockwise where
            // columns run right and rows run up.
            AddTriangle(corner, corner + 1, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

BlendShape& MeshBuilder::Shape(const std::string& name) {
    const auto found = std::ranges::find(data.blendShapes, name, &BlendShape::name);
    return found != data.blendShapes.end() ? *found : data.blendShapes.emplace_back(BlendShape{name});
}
