#pragma once

#include <functional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// One mesh of a pictured model.
struct ModelPart {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    Mat4 transform{1};
    /// As `Mesh::Pose` takes them; empty for the mesh at rest.
    std::vector<float> blendWeights;
    std::vector<Mat4> bones;
};

/// A view without perspective.
struct ModelView {
    /// The camera's Euler angles: (-20, 30, 0) looks down at the model from its front and the +X side.
    Vec3 angles{0};
    Vec3 centre{0};
    /// How much of the world fits from top to bottom. At 0 the whole model is centred and fitted.
    float height = 0;
};

/// A portrait or an icon: the model, smooth-edged on a transparent background. It is drawn on the processor when the
/// texture is first shown; only then is `parts` called, perhaps on another thread.
TexturePtr ModelPicture(int width, int height, ModelView view, std::function<std::vector<ModelPart>()> parts);
/// Such a texture paints a smaller bitmap just as well, which saves time and memory where it is shown small.
bool IsModelPicture(const Texture& texture);
