/*
 * Builds a mesh from its recipe on first use and works out posed copies of its vertices. Data runs
 * the recipe once, brings skin and blend shapes into a fixed form and measures the bounds; later
 * calls return the stored result. Pose starts from that result each time, so nothing adds up from
 * frame to frame.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace {

/// The library's whole product is not inlined, and this runs for every vertex of every frame.
Vec4 Turned(const Mat4& matrix, Vec3 v) {
    // Leaves out the translation column, so it serves normals as it is, and positions once
    // `bone[3]` is added.
    return matrix[0] * v.x + matrix[1] * v.y + matrix[2] * v.z;
}

}  // namespace

BoneWeights BoneWeights::Between(int from, int to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Bone numbers must fit in a byte. At t = 0.25 the weights are 0.75 and 0.25, and the two
    // unused places stay 0.
    return {{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)}, {1 - t, t}};
}

std::size_t MeshData::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& slot : slots) indices += slot.size();
    return indices / 3;
}

Bounds MeshData::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

Mesh::Mesh(Recipe recipe, std::vector<std::string> blendShapeNames)
    : recipe(std::move(recipe)), blendShapeNames(std::move(blendShapeNames)) {}

const MeshData& Mesh::Data() const {
    if (data) return *data;
    data = recipe();
    // Vertices that the recipe gave no weights hang wholly on bone 0.
    data->skin.resize(data->vertices.size());
    std::vector<BlendShape> ordered;
    for (const std::string& name : blendShapeNames) {
        const auto built = std::ranges::find(data->blendShapes, name, &BlendShape::name);
        // A named shape that the recipe didn't build becomes an empty one, so that weight i in
        // Pose still belongs to name i.
        ordered.push_back(built == data->blendShapes.end() ? BlendShape{name} : *built);
    }
    data->blendShapes = std::move(ordered);
    bounds = data->Measure();
    return *data;
}

const Bounds& Mesh::LocalBounds() const {
    // Called for its side effect: `bounds` is filled only when the data is built.
    Data();
    return bounds;
}

void Mesh::Pose(std::span<const float> blendWeights, std::span<const Mat4> bones, std::vector<Vertex>& posed) const {
    const MeshData& rest = Data();
    posed = rest.vertices;
    for (std::size_t i = 0; i < std::min(blendWeights.size(), rest.blendShapes.size()); ++i) {
        if (blendWeights[i] == 0) continue;
        for (const auto& [vertex, by] : rest.blendShapes[i].offsets)
            posed[vertex].position += by * blendWeights[i] / 100.f;
    }
    if (bones.empty()) return;

    for (std::size_t i = 0; i < posed.size(); ++i) {
        const BoneWeights& skin = rest.skin[i];
        Vec4 position{0};
        Vec4 normal{0};
        for (std::size_t k = 0; k < skin.bones.size(); ++k) {
            if (skin.weights[k] == 0) continue;
            // A bone number past the end of the list falls back to the last bone.
            const Mat4& bone = bones[std::min<std::size_t>(skin.bones[k], bones.size() - 1)];
            position += (Turned(bone, posed[i].position) + bone[3]) * skin.weights[k];
            normal += Turned(bone, posed[i].normal) * skin.weights[k];
        }
        posed[i].position = position;
        posed[i].normal = DirectionOf(normal);
    }
}
