#pragma once

#include <vector>

#include "desktop/scene3d/GpuMesh.h"
#include "desktop/scene3d/SurfaceShaders.h"

/// Draws what one camera sees into the bound framebuffer.
class ViewRenderer {
public:
    void Draw(const Camera& camera, float aspect);
    /// Has the graphics driver compile the next of the usual shaders, which takes it a frame or two. Draws nothing.
    /// True at the call that compiled the last of them.
    bool Rehearse();

private:
    void DrawPass(View::Pass pass);
    void DrawSurface(const View::Surface& surface);
    void DrawParticles();
    /// A skinned mesh is posed on the processor, once for its surface and its outline.
    const GpuMesh& Posed(const Renderer& renderer);

    SurfaceShaders shaders;
    std::size_t rehearsals = 0;
    bool isRehearsed = false;
    View view;
    const Material sprites{
        .shading = Shading::Unlit, .blending = Blending::Translucent, .mainTexture = ParticleSheet()};

    /// Holds whatever changes from frame to frame, one thing at a time.
    GpuMesh scratch;
    const Renderer* inScratch = nullptr;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> bones;
};
