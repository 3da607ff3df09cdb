#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

/// A point on a tube's spine.
struct TubePoint {
    Vec3 at{0};
    float radius = 0;
};

/// How a tube is shaped around its spine.
struct TubeStyle {
    int sides = 6;
    /// Rings from one point to the next; above 1 the spine is a smooth curve through the points.
    int steps = 3;
    /// Scales the thickness along `facing`: below 1 for a lock of hair or a ribbon.
    float flatten = 1;
    Vec3 facing{0, 0, 1};
};

/// Geometry in the making. Start from a shape, chain changes onto it, and add it to a larger builder:
///
///     model.Add(MeshBuilder::Ellipsoid({.1f, .2f, .1f}).Paint(pink).Turn({0, 0, 20}).Move({.3f, 1, 0}).Mirror());
///
/// Shapes are white, in slot 0 and on bone 0. Every change applies to all that the builder holds so far.
class MeshBuilder {
public:
    /// Centred. 12 triangles with sharp edges, 44 with one step of rounding, 108 with two.
    static MeshBuilder Box(Vec3 size, float radius = 0, int steps = 1);
    /// Centred, with its poles on Y. 2 × sides × (rings − 1) triangles.
    static MeshBuilder Ellipsoid(Vec3 radii, int sides = 12, int rings = 8);
    /// Turns a profile of (radius, height) about Y. Going up the outside faces it outward; sharp bends stay sharp.
    static MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = 12);
    /// Closed at both ends.
    static MeshBuilder Tube(const std::vector<TubePoint>& spine, TubeStyle style = {});
    /// An outline in the XY plane, facing +Z. It may be concave, and run either way round.
    static MeshBuilder Flat(std::vector<Vec2> outline);
    /// The outline made solid, centred on Z, with its edges softened by `bevel`.
    static MeshBuilder Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
    /// Any smooth surface over u and v from 0 to 1. Seen from its front, u runs right and v up.
    static MeshBuilder Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& surface);

    MeshBuilder& Add(const MeshBuilder& other);

    MeshBuilder& Move(Vec3 by);
    /// Euler degrees, about the origin.
    MeshBuilder& Turn(Vec3 degrees);
    /// A negative factor reflects, and the faces stay outward.
    MeshBuilder& Scale(Vec3 by);
    MeshBuilder& Scale(float by) { return Scale(Vec3(by)); }
    MeshBuilder& Transform(const Mat4& matrix);
    /// Adds the mirror image across x = 0.
    MeshBuilder& Mirror();
    /// Moves each vertex, then smooths the normals.
    MeshBuilder& Deform(const std::function<Vec3(Vec3)>& move);
    /// Takes the normals from the faces, as one smooth surface across seams.
    MeshBuilder& Smooth();
    MeshBuilder& TurnInsideOut();
    /// Drops the triangles, given their centre and normal, that nobody will see.
    MeshBuilder& Cut(const std::function<bool(Vec3 centre, Vec3 normal)>& hidden);

    MeshBuilder& Paint(Color color);
    /// A gradient between two heights.
    MeshBuilder& Paint(float fromY, Color from, float toY, Color to);
    MeshBuilder& Glow(float glow = 1);
    MeshBuilder& Outline(float scale);
    MeshBuilder& Each(const std::function<void(Vertex&)>& change);
    MeshBuilder& InSlot(int slot);

    MeshBuilder& Bind(int bone);
    MeshBuilder& Bind(const std::function<BoneWeights(Vec3)>& weigh);
    /// At full weight, the blend shape `name` takes each vertex to where `move` says.
    MeshBuilder& Morph(const std::string& name, const std::function<Vec3(Vec3)>& move);
    /// The same, to the vertices of a shape that was built alike.
    MeshBuilder& Morph(const std::string& name, const MeshBuilder& target);

    const MeshData& Data() const { return data; }
    MeshData Build() const { return data; }

private:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    /// Leaves out a triangle without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last vertices, taken as rows of `columns`, into quads.
    void Stitch(int columns, int rows);
    BlendShape& Shape(const std::string& name);

    MeshData data{.slots = {{}}};
};
