/*
 * Gathers what a camera sees and draws it in a fixed sequence of passes, with the depth, blend and
 * cull state changed between them. `DrawPass` picks the surfaces of one pass, and `DrawSurface`
 * gets their geometry from `Posed` and their look from `shaders`. Skinned meshes, particles and
 * rehearsals share one scratch mesh and its vertex list, so each overwrites the one before.
 * `Rehearse` goes through typical materials one call at a time, so that their programs exist
 * before `Draw` needs them.
 */
#include "desktop/scene3d/ViewRenderer.h"

namespace {

/// A software renderer fills no triangle before a flush, so its other threads would wait for this one's whole scene.
constexpr std::size_t trianglesToAFlush = 3000;

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

/// One of each kind that the rooms and the characters are made of. A texture's wrapping, and whether its sides are
/// powers of two, go into a software renderer's code too.
std::vector<Material> UsualMaterials() {
    const auto blank = [](int side, bool repeats) {
        return std::make_shared<Texture>(Texture{.width = side, .height = side, .repeats = repeats});
    };
    // The outline width on the toon material makes `Rehearse` draw the outline stage as well.
    return {{.shading = Shading::Soft},
            {.shading = Shading::Toon, .outlineWidth = 1},
            {.shading = Shading::Unlit, .mainTexture = blank(4, true)},
            {.shading = Shading::Unlit, .blending = Blending::Translucent},
            {.shading = Shading::Unlit, .blending = Blending::Translucent, .mainTexture = blank(4, false)},
            {.shading = Shading::Unlit, .blending = Blending::Translucent, .mainTexture = blank(6, false)}};
}

}  // namespace

bool ViewRenderer::Rehearse() {
    if (isRehearsed) return false;
    const std::vector<Material> materials = UsualMaterials();
    // The first six calls take the six materials and raise `rehearsals` to 6. The seventh finds no
    // more, takes `sprites` and returns true; later calls return false at once.
    const bool isParticles = rehearsals == materials.size();
    const Material& material = isParticles ? sprites : materials[rehearsals++];
    isRehearsed = isParticles;

    // The state follows what `Draw` sets for such a material, because a software renderer can
    // build blending and depth into its compiled code too.
    const bool isSolid = material.blending == Blending::Opaque;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(isSolid);
    Switch(GL_BLEND, !isSolid);
    Switch(GL_CULL_FACE, !isParticles);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A triangle without an area.
    vertices.assign(1, {});
    indices.assign(3, 0);
    scratch.SetVertices(vertices, GL_STREAM_DRAW);
    scratch.SetTriangles({&indices, 1}, GL_STREAM_DRAW);
    const auto draw = [&](SurfaceShaders::Stage stage) {
        shaders.Use(material, stage, view, Mat4(1));
        scratch.Draw(0);
    };
    draw(isParticles ? SurfaceShaders::Stage::Particles : SurfaceShaders::Stage::Surface);
    if (material.outlineWidth > 0) draw(SurfaceShaders::Stage::Outline);
    // `glClear` obeys the depth mask, so leaving it off would keep the next depth buffer from
    // being cleared.
    glDepthMask(GL_TRUE);
    return isRehearsed;
}

void ViewRenderer::Draw(const Camera& camera, float aspect) {
    using enum View::Pass;
    view.Gather(camera, aspect);
    // The bones may have moved since the last view, and particles or a rehearsal may have
    // overwritten the scratch mesh, so no earlier pose counts.
    inScratch = nullptr;

    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass, or the second ghost pass would fail against the depth that the first
    // one laid down.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Color clear = camera.background;
    // The background is premultiplied like all other colours: (1, 0.5, 0) at alpha 0.5 clears to
    // (0.5, 0.25, 0).
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawPass(Solid);
    // After the solid surfaces, so that the backdrop's pixels behind them fail the depth test.
    DrawPass(BackdropSolid);

    // Blended surfaces are tested against the depth but don't write it, so solid ones hide them
    // and they don't cut holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawPass(BackdropBlended);
    DrawPass(Blended);

    // Ghosts first lay down their depth alone, so that only their nearest surface is then blended.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawPass(Ghost);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawPass(Ghost);

    glDepthMask(GL_FALSE);
    // The last surface may have left culling on, for either face.
    glDisable(GL_CULL_FACE);
    DrawParticles();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void ViewRenderer::DrawPass(View::Pass pass) {
    // The backdrop keeps to the far half of the depth buffer, where it can't hide anything else.
    const bool backdrop = pass == View::Pass::BackdropSolid || pass == View::Pass::BackdropBlended;
    // A backdrop point at depth 0.2 lands at 0.6, behind all that is drawn into 0 to 0.5. The
    // ghosts come last and leave the near half set, which the particles then use.
    glDepthRangef(backdrop ? 0.5f : 0, backdrop ? 1 : 0.5f);
    std::size_t triangles = 0;
    for (const View::Surface& surface : view.surfaces) {
        if (surface.pass != pass) continue;
        DrawSurface(surface);
        // Slots hold three indices to a triangle. Surfaces of 1800 and 1500 triangles make 3300,
        // so a flush follows the second and the count starts again.
        triangles += surface.renderer->mesh->Data().slots[surface.slot].size() / 3;
        if (triangles < trianglesToAFlush) continue;
        glFlush();
        triangles = 0;
    }
}

void ViewRenderer::DrawSurface(const View::Surface& surface) {
    const Material& material = *surface.material;
    const GpuMesh& mesh = Posed(*surface.renderer);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles, so the faces to cull change places.
    const bool mirrored = glm::determinant(glm::mat3(surface.world)) < 0;
    Switch(GL_CULL_FACE, !material.doubleSided);
    glCullFace(mirrored ? GL_FRONT : GL_BACK);
    shaders.Use(material, SurfaceShaders::Stage::Surface, view, surface.world);
    mesh.Draw(surface.slot);
    if (material.outlineWidth <= 0) return;

    // The outline is the same mesh pushed out along its normals with just its back faces drawn, so
    // it shows around the surface. Culling has to be on even for a double-sided material, or the
    // front of the swollen mesh would cover it.
    glEnable(GL_CULL_FACE);
    glCullFace(mirrored ? GL_BACK : GL_FRONT);
    shaders.Use(material, SurfaceShaders::Stage::Outline, view, surface.world);
    mesh.Draw(surface.slot);
}

void ViewRenderer::DrawParticles() {
    if (view.particles.empty()) return;
    // The transpose of a rotation is its inverse, so this turns the camera's axes into world
    // directions.
    const glm::mat3 facing = glm::transpose(glm::mat3(view.viewMatrix));
    vertices.clear();
    indices.clear();
    for (const Particle& particle : view.particles) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vec3 right = facing * Vec3(std::cos(particle.angle), std::sin(particle.angle), 0) * particle.size.x;
        const Vec3 up = facing * Vec3(-std::sin(particle.angle), std::cos(particle.angle), 0) * particle.size.y;
        const Rect cell = SheetCell(particle.sprite);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back({.position = particle.position + right * (corner.x - 0.5f) + up * (corner.y - 0.5f),
                                .uv = cell.min + cell.Size() * corner,
                                .color = particle.color,
                                .glow = particle.additive ? 1.f : 0.f});
        }
        // Four corners make two triangles: the second particle starts at 4 and adds 4, 5, 6 and 4,
        // 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    scratch.SetVertices(vertices, GL_STREAM_DRAW);
    scratch.SetTriangles({&indices, 1}, GL_STREAM_DRAW);
    // The corners are in world space already, hence the identity. Additive and ordinary particles
    // fit into one draw because `glow` travels with each vertex.
    shaders.Use(sprites, SurfaceShaders::Stage::Particles, view, Mat4(1));
    scratch.Draw(0);
}

const GpuMesh& ViewRenderer::Posed(const Renderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned) return GpuMesh::Of(*renderer.mesh);
    // The slots of one renderer share a pose as long as no other skinned one is drawn between
    // them. The next pose overwrites what the returned reference shows.
    if (inScratch != skinned) {
        inScratch = skinned;
        skinned->BoneMatrices(bones);
        skinned->mesh->Pose(skinned->BlendShapeWeights(), bones, vertices);
        scratch.SetVertices(vertices, GL_STREAM_DRAW);
        scratch.SetTriangles(skinned->mesh->Data().slots, GL_STREAM_DRAW);
    }
    return scratch;
}
