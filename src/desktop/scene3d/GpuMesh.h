#pragma once

#include <span>
#include <vector>

#include "desktop/gl/GlObject.h"
#include "platform/render/Mesh.h"

/// Vertices and the triangles of each slot, on the GPU.
class GpuMesh : public GpuResource {
public:
    /// What `Mesh::gpu` holds, uploaded at the first call.
    static GpuMesh& Of(const Mesh& mesh);

    GpuMesh();

    void SetVertices(std::span<const Vertex> vertices, GLenum usage);
    void SetTriangles(std::span<const std::vector<std::uint32_t>> slots, GLenum usage);
    void Draw(std::size_t slot) const;

private:
    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    /// Where each slot's indices begin, and where the last ends.
    std::vector<std::size_t> starts;
};
