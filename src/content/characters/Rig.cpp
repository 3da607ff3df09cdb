/*
 * Loads the skeleton as a flat list of bones, resolves bone and skin names to indices in it, and
 * uses it to build scene objects or pose matrices. Every parent precedes its children in the list,
 * so Build and Pose finish in a single forward pass. Both return their results in list order,
 * which must stay in step with the indices held by skins. Skins are read after the bones because
 * their names are looked up among them.
 */
#include "content/characters/Rig.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "content/assets/Asset.h"
#include "platform/animation/SpringBone.h"
#include "platform/scene/SceneObject.h"

BoneWeights Rig::Skin::At(Vec3 position) const {
    // Side 0 is left, and a vertex at exactly x = 0 counts as left.
    const int side = position.x < 0;
    // The ratio is 0 at fromY and 1 at toY: with heights 1 and 0.8, a vertex at 0.9 gets 0.5.
    return BoneWeights::Between(upper[side], lower[side], (fromY - position.y) / (fromY - toY));
}

Rig::Rig(const Asset& asset) {
    for (const auto& [name, bone] : asset["bones"].Members()) {
        const bool paired = bone.Bool("pair", false);
        AddBone(bone, paired ? name + "L" : name, 0);
        if (paired) AddBone(bone, name + "R", 1);
    }
    // The clips move the whole body by the first bone.
    asset["bones"].Require(!bones.empty(), "a rig needs a bone");
    for (const auto& [name, skin] : asset["skins"].Members()) {
        const Vec2 heights = skin["between"].AsVec2();
        // Equal heights would make Skin::At divide by zero.
        skin.Require(heights[0] > heights[1], "the heights must fall");
        skins.emplace_back(
            name, Skin{Sides(skin["upper"].Text(), skin), Sides(skin["lower"].Text(), skin), heights[0], heights[1]});
    }
}

// The parent is looked up before the new bone is stored, so it must already be in the list. A
// paired bone with parent "arm" finds {armL, armR} and takes the entry for its own side; an
// unpaired parent serves both.
void Rig::AddBone(const Asset& asset, const std::string& name, int side) {
    const Vec3 mirror{side == 0 ? 1 : -1, 1, 1};
    Bone bone{.name = name,
              .parent = asset.Has("parent") ? Sides(asset["parent"].Text(), asset)[side] : -1,
              .at = asset["at"].AsVec3() * mirror,
              .tag = asset.Text("tag", ""),
              .trail = asset.Float("trail", 1),
              .lag = asset.Float("lag", 0)};
    if (asset.Has("tip")) bone.tip = asset["tip"].AsVec3() * mirror;
    bones.push_back(std::move(bone));
}

int Rig::IndexOf(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

std::array<int, 2> Rig::Sides(const std::string& name, const Asset& where) const {
    // An exact match wins, so "armL" yields that one bone twice, while "arm" yields the pair.
    if (const int single = IndexOf(name); single >= 0) return {single, single};
    const std::array pair{IndexOf(name + "L"), IndexOf(name + "R")};
    where.Require(pair[0] >= 0 && pair[1] >= 0, "the rig has no bone \"" + name + "\"");
    return pair;
}

Rig::Skin Rig::SkinNamed(const Asset& name) const {
    const std::string text = name.Text();
    for (const auto& [known, skin] : skins) {
        if (known == text) return skin;
    }
    const std::array sides = Sides(text, name);
    // With the same bones at both ends, the default heights make no difference to which bone
    // carries a vertex.
    return {sides, sides};
}

Vec3 Rig::RestOffset(const Bone& bone) const {
    // A plain difference is enough because no bone is turned at rest.
    return bone.parent < 0 ? bone.at : bone.at - bones[bone.parent].at;
}

std::vector<SceneObject*> Rig::Build(SceneObject& model) const {
    std::vector<SceneObject*> objects;
    for (const Bone& bone : bones) {
        SceneObject& object = (bone.parent < 0 ? model : *objects[bone.parent]).AddChild(bone.name);
        object.localPosition = RestOffset(bone);
        object.tag = bone.tag;
        if (bone.tip) object.Add<SpringBone>().tip = *bone.tip;
        objects.push_back(&object);
    }
    return objects;
}

std::vector<Mat4> Rig::Pose(const AnimationClip& clip, float time) const {
    std::vector<Mat4> moves;
    for (const Bone& bone : bones) {
        Mat4 move(1);
        // A bone without a track keeps the identity and simply follows its parent.
        if (const auto track = std::ranges::find(clip.tracks, bone.name, &BoneTrack::bone);
            track != clip.tracks.end()) {
            move =
                glm::translate(move, bone.at + track->move.At(time)) * glm::mat4_cast(FromEuler(track->turn.At(time)));
            // Read from right to left: the bone's rest position goes to the origin, then come
            // stretch, turn, and the way back plus the track's move. Stretch and turn therefore
            // pivot on the bone; a stretch of 0 keeps the size.
            move = glm::translate(glm::scale(move, 1.f + track->stretch.At(time)), -bone.at);
        }
        // The parent's matrix is already final, so multiplying by it carries the whole chain
        // above.
        moves.push_back(bone.parent < 0 ? move : moves[bone.parent] * move);
    }
    return moves;
}
