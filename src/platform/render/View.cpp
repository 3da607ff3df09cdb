/*
 * Works out what a camera draws: a sorted list of mesh surfaces, and particles in the order found.
 * `Gather` stores the camera's matrices first, because `Add` and `Sees` read them for distance and
 * culling. Surfaces hold bare pointers, so gather again before using the list once a renderer or
 * material may have gone.
 */
#include "platform/render/View.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Halo.h"
#include "platform/scene/SceneObject.h"

namespace {

/// How far bones may carry a model beyond its bounds at rest, as a multiple of its size.
constexpr float posedReach = 2;

View::Pass PassOf(const Material& material, bool backdrop) {
    if (material.blending == Blending::Opaque) return backdrop ? View::Pass::BackdropSolid : View::Pass::Solid;
    if (backdrop) return View::Pass::BackdropBlended;
    return material.hidesOwnInside ? View::Pass::Ghost : View::Pass::Blended;
}

// The pass decides first, then the material's order, then distance. Surfaces at 3 and 8 get the
// keys 3 and 8 when solid but -3 and -8 when blended, so the far one leads. Slots of one renderer
// share a distance, and the slot number settles those ties.
auto DrawingOrder(const View::Surface& surface) {
    const bool solid = surface.material->blending == Blending::Opaque;
    return std::tuple(surface.pass, surface.material->order, solid ? surface.distance : -surface.distance,
                      surface.slot);
}

}  // namespace

void View::Gather(const Camera& camera, float aspect) {
    viewMatrix = camera.ViewMatrix();
    viewProjection = camera.Projection(aspect) * viewMatrix;

    surfaces.clear();
    for (const Renderer* renderer : Renderer::All()) {
        const int layer = renderer->Object().layer;
        if (renderer->mesh && renderer->IsRunning() && camera.cullingMask.Has(layer))
            Add(*renderer, camera.backdropMask.Has(layer));
    }
    std::ranges::sort(surfaces, {}, DrawingOrder);

    particles.clear();
    for (const Halo* halo : Halo::All()) {
        if (!halo->IsRunning() || !camera.cullingMask.Has(halo->Object().layer)) continue;
        const Vec3 position = halo->Object().WorldMatrix() * Vec4(halo->look.offset, 1);
        particles.push_back({position, Vec2(halo->look.size), 0, halo->look.color, ParticleSprite::Glow, true});
    }
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (system->IsRunning() && camera.cullingMask.Has(system->Object().layer)) system->Collect(particles);
    }
}

void View::Add(const Renderer& renderer, bool backdrop) {
    const Mat4 world = renderer.Object().WorldMatrix();
    Bounds bounds = renderer.mesh->LocalBounds().Transformed(world);
    // Bones can move vertices out of the mesh's own box, so its diagonal sets all three axes: a
    // size of (3, 4, 0) gives 10 on each.
    if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        bounds = Bounds::Around(bounds.Centre(), Vec3(glm::length(bounds.Size()) * posedReach));
    }
    if (!Sees(bounds)) return;

    const float distance = -(viewMatrix * Vec4(bounds.Centre(), 1)).z;
    const auto& slots = renderer.mesh->Data().slots;
    for (std::size_t slot = 0; slot < std::min(slots.size(), renderer.materials.size()); ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (material && !slots[slot].empty())
            surfaces.push_back({&renderer, material, slot, world, PassOf(*material, backdrop), distance});
    }
}

/// Also false for bounds that aren't numbers.
bool View::Sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Adds the box's reach along the plane's normal to the centre's value: -3 with a reach
            // of 2 is wholly outside, with a reach of 4 it is kept.
            const float farthestIn =
                glm::dot(plane, Vec4(bounds.Centre(), 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents());
            // Negated so that a NaN fails too and never reaches the sort as a distance.
            if (!(farthestIn >= 0)) return false;
        }
    }
    return true;
}
