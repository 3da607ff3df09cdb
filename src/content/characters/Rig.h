#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/render/Mesh.h"

class Asset;
class SceneObject;

/// The one skeleton of all characters (assets/characters/rig.json). At rest no bone is turned, so limbs hang straight
/// down. A paired bone exists as "nameL" at +X and as its mirror image "nameR".
class Rig {
public:
    struct Bone {
        std::string name;
        /// Earlier in the list; -1 for the root.
        int parent = -1;
        /// In the model's space.
        Vec3 at{0};
        std::string tag;
        /// With it the bone gets a spring, and trails behind the body in every clip.
        std::optional<Vec3> tip;
        /// How much it trails in the clips.
        float trail = 1;
        /// Seconds by which its keys come late, so that a motion runs outward through the body.
        float lag = 0;
    };

    /// What carries a shape: one bone, or a blend from an upper bone to a lower one between two heights. Where the
    /// bones are paired, each vertex goes with its own side.
    struct Skin {
        std::array<int, 2> upper{};
        std::array<int, 2> lower{};
        float fromY = 1;
        float toY = 0;

        BoneWeights At(Vec3 position) const;
    };

    explicit Rig(const Asset& asset);

    const std::vector<Bone>& Bones() const { return bones; }
    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// The left and the right bone of a pair; a single bone twice. An unknown name is a complaint about `where`.
    std::array<int, 2> Sides(const std::string& name, const Asset& where) const;
    /// One of the rig's named skins, or else the bone of that name.
    Skin SkinNamed(const Asset& name) const;

    /// Makes the bones, with their springs, under `model`. They come in the order that the weights count.
    std::vector<SceneObject*> Build(SceneObject& model) const;
    /// How each bone has moved from rest at that moment of a clip, for a picture.
    std::vector<Mat4> Pose(const AnimationClip& clip, float time) const;

private:
    void AddBone(const Asset& asset, const std::string& name, int side);
    Vec3 RestOffset(const Bone& bone) const;

    std::vector<Bone> bones;
    std::vector<std::pair<std::string, Skin>> skins;
};
