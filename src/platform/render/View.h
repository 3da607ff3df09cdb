#pragma once

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

/// What one camera sees, in the order in which a host should draw it. Keep one and gather into it every frame.
class View {
public:
    /// The passes, in order. Solids go near to far, to spare hidden pixels; what is blended goes far to near.
    enum class Pass { Solid, BackdropSolid, BackdropBlended, Blended, Ghost };

    /// One slot of one renderer.
    struct Surface {
        const Renderer* renderer;
        const Material* material;
        std::size_t slot;
        Mat4 world;
        Pass pass;
        float distance;
    };

    Mat4 viewMatrix{1};
    Mat4 viewProjection{1};
    std::vector<Surface> surfaces;
    std::vector<Particle> particles;

    void Gather(const Camera& camera, float aspect);

private:
    void Add(const Renderer& renderer, bool backdrop);
    bool Sees(const Bounds& bounds) const;
};
