#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/ModelPicture.h"

struct AnimationClip;
class Asset;
class PartKit;
class Rig;
class SceneObject;

/// One look of assets/characters/looks.json, made into meshes and materials that all its instances share.
class CharacterModel {
public:
    /// A character's portrait shows this much of it.
    static constexpr ModelView portrait{.angles{-2, -8, 0}, .centre{0, 1.28f, 0}, .height = 1.2f};

    CharacterModel(std::shared_ptr<const Rig> rig, const PartKit& kit, const Asset& faces, const Asset& look);

    /// Makes `root` a streamer model: bones, renderers, a voice, and the `StreamerUnit` that holds them.
    void Build(SceneObject& root) const;
    /// The model at a moment of a clip, with one blend shape of its face at full weight unless the name is empty.
    std::vector<ModelPart> Posed(const AnimationClip& clip, float time, std::string_view faceShape = {}) const;

private:
    std::shared_ptr<const Rig> rig;
    MeshPtr body;
    MeshPtr face;
    MaterialPtr bodyMaterial;
    MaterialPtr faceMaterial;
};
