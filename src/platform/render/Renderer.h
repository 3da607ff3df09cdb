#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Listed.h"

/// Shows a mesh at its object's pose while it is running. A slot without a material is not drawn.
class Renderer : public Listed<Renderer> {
public:
    MeshPtr mesh;
    /// One for each slot of the mesh; shared with other renderers.
    std::vector<MaterialPtr> materials;

    explicit Renderer(MeshPtr mesh = {}, std::vector<MaterialPtr> materials = {})
        : mesh(std::move(mesh)), materials(std::move(materials)) {}

    /// The first slot's material, copied on first use so that changing it changes only this renderer.
    const std::shared_ptr<Material>& OwnMaterial();
    /// Of the mesh at rest. Without a mesh, the object's position.
    Bounds WorldBounds() const;

private:
    std::shared_ptr<Material> own;
};

/// A rigid model.
class MeshRenderer : public Renderer {
public:
    using Renderer::Renderer;
};

/// A model that bones and blend shapes deform.
class SkinnedMeshRenderer : public Renderer {
public:
    using Renderer::Renderer;

    /// Takes the bones that the mesh's weights count through. As they stand now, the mesh is at rest.
    void Bind(const std::vector<SceneObject*>& bones);

    int BlendShapeCount() const;
    const std::string& BlendShapeName(int index) const;
    /// -1 when the mesh has no such shape.
    int BlendShapeIndex(std::string_view name) const;
    /// From 0 to 100. An index outside the mesh's shapes reads as 0 and ignores writes.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    const std::vector<float>& BlendShapeWeights() const { return weights; }
    /// Writes how each bone has moved from rest, in the space of this renderer's object.
    void BoneMatrices(std::vector<Mat4>& matrices) const;

private:
    struct Joint {
        Ref<SceneObject> bone;
        Mat4 fromRest;
    };

    std::vector<Joint> joints;
    std::vector<float> weights;
};
