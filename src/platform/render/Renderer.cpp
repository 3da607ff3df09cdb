/*
 * Gives a renderer its own copy of a shared material and works out its bounds; for skinned meshes
 * it also keeps blend weights and bone movement. `Bind` records the rest pose that `BoneMatrices`
 * measures against, so until it is called there are no matrices.
 */
#include "platform/render/Renderer.h"

#include <utility>

#include "platform/scene/SceneObject.h"

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    // Copies again if another material has since been put in the slot; a copy handed out earlier
    // then no longer affects this renderer.
    if (!own || materials[0] != own) {
        own = std::make_shared<Material>(materials[0] ? *materials[0] : Material{});
        materials[0] = own;
    }
    return own;
}

Bounds Renderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void SkinnedMeshRenderer::Bind(const std::vector<SceneObject*>& bones) {
    const Mat4 world = Object().WorldMatrix();
    joints.clear();
    // Takes points from this object's space at rest into the bone's. While nothing has moved,
    // `BoneMatrices` cancels it to the identity.
    for (SceneObject* bone : bones) joints.push_back({bone, glm::inverse(bone->WorldMatrix()) * world});
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return mesh ? static_cast<int>(mesh->BlendShapeNames().size()) : 0;
}

const std::string& SkinnedMeshRenderer::BlendShapeName(int index) const {
    return mesh->BlendShapeNames().at(index);
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (int index = 0; index < BlendShapeCount(); ++index) {
        if (BlendShapeName(index) == name) return index;
    }
    return -1;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && std::cmp_less(index, weights.size()) ? weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    weights.resize(BlendShapeCount());
    weights[index] = weight;
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Mat4>& matrices) const {
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    matrices.clear();
    for (const Joint& joint : joints) {
        // A lost bone still gets a matrix, as the mesh's weights find bones by position.
        matrices.push_back(joint.bone ? toLocal * joint.bone->WorldMatrix() * joint.fromRest : Mat4(1));
    }
}
