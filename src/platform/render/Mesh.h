#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/render/Texture.h"

/// One corner of a mesh, with everything that the shaders read of it.
struct Vertex {
    Vec3 position{0};
    Vec3 normal = upAxis;
    /// From the picture's bottom left.
    Vec2 uv{0};
    Color color;
    /// At 1 the colour shows as it is, whatever the light: screens, bulbs, eyes.
    float glow = 0;
    /// Scales the material's outline width here.
    float outline = 1;
};

/// The bones that carry a vertex, by their place in the renderer's list. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};

    static BoneWeights Of(int bone) { return Between(bone, bone, 0); }
    /// Wholly `from` at 0, wholly `to` at 1.
    static BoneWeights Between(int from, int to, float t);
};

/// How far some vertices move when the shape is at full weight.
struct BlendShape {
    struct Offset {
        std::uint32_t vertex;
        Vec3 by;
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// The geometry itself: vertices, triangles by material slot, and what deforms them.
struct MeshData {
    std::vector<Vertex> vertices;
    /// For each material slot, three indices to a triangle, counter-clockwise from the front.
    std::vector<std::vector<std::uint32_t>> slots;
    /// One for each vertex.
    std::vector<BoneWeights> skin;
    std::vector<BlendShape> blendShapes;

    std::size_t TriangleCount() const;
    Bounds Measure() const;
};

/// A model's geometry. It is only a recipe until it is first drawn or measured, so a run without a window never pays
/// for it; that is why the blend shapes are named ahead.
class Mesh {
public:
    using Recipe = std::function<MeshData()>;

    explicit Mesh(Recipe recipe, std::vector<std::string> blendShapeNames = {});

    const std::vector<std::string>& BlendShapeNames() const { return blendShapeNames; }
    /// Its blend shapes are those of `BlendShapeNames`, in that order.
    const MeshData& Data() const;
    const Bounds& LocalBounds() const;

    /// Writes the vertices moved by blend shapes (weights from 0 to 100) and then by bones. Either list may be empty.
    void Pose(std::span<const float> blendWeights, std::span<const Mat4> bones, std::vector<Vertex>& posed) const;

    mutable std::shared_ptr<GpuResource> gpu;

private:
    Recipe recipe;
    std::vector<std::string> blendShapeNames;
    mutable std::optional<MeshData> data;
    mutable Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(Mesh::Recipe recipe, std::vector<std::string> blendShapeNames = {}) {
    return std::make_shared<Mesh>(std::move(recipe), std::move(blendShapeNames));
}
