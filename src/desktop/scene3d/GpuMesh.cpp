/*
 * Uploads a mesh and draws it one slot at a time. `Of` builds the GPU copy when the mesh has none
 * and keeps it there, so later calls don't read the mesh's data again. The vertex array remembers
 * the layout and the index buffer, so `Draw` binds nothing else.
 */
#include "desktop/scene3d/GpuMesh.h"

#include <cstddef>

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.gpu) {
        auto gpu = std::make_shared<GpuMesh>();
        gpu->SetVertices(mesh.Data().vertices, GL_STATIC_DRAW);
        gpu->SetTriangles(mesh.Data().slots, GL_STATIC_DRAW);
        mesh.gpu = gpu;
    }
    return static_cast<GpuMesh&>(*mesh.gpu);
}

GpuMesh::GpuMesh() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    // Locations count up in the order of the calls below, from 0 for the position to 5 for the
    // outline, and the shaders' inputs must match. Each pointer keeps the vertex buffer bound
    // above.
    const auto attribute = [&location](int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(3, offsetof(Vertex, position));
    attribute(3, offsetof(Vertex, normal));
    attribute(2, offsetof(Vertex, uv));
    attribute(4, offsetof(Vertex, color));
    attribute(1, offsetof(Vertex, glow));
    attribute(1, offsetof(Vertex, outline));
}

void GpuMesh::SetVertices(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

void GpuMesh::SetTriangles(std::span<const std::vector<std::uint32_t>> slots, GLenum usage) {
    constexpr std::size_t indexBytes = sizeof(std::uint32_t);
    // Slots of 6, 3 and 9 indices give 0, 6, 9, 18, so `Draw(1)` draws 3 indices from byte 24.
    starts.assign(1, 0);
    for (const auto& slot : slots) starts.push_back(starts.back() + slot.size());
    // Brings this mesh's index buffer along; without it the upload would go to whichever vertex
    // array was bound last.
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, starts.back() * indexBytes, nullptr, usage);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, starts[i] * indexBytes, slots[i].size() * indexBytes, slots[i].data());
    }
}

void GpuMesh::Draw(std::size_t slot) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(starts[slot + 1] - starts[slot]), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(starts[slot] * sizeof(std::uint32_t)));
}
