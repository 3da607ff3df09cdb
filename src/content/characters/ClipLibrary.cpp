/*
 * Reads named poses and then the clips that are keyed with them, and turns each clip into curves
 * with one track per bone. ReadPose resolves a key into a full set of turns and stretches, and
 * ReadClip adds these to the tracks, delaying the turns by each bone's lag. AddTrailing runs last,
 * because it poses the rig with the finished tracks to find how far hanging bones swing. Pose
 * vectors and tracks are indexed like the rig's bones, with the root at 0.
 */
#include "content/characters/ClipLibrary.h"

#include <algorithm>
#include <cmath>

#include "content/assets/Asset.h"
#include "content/characters/Rig.h"

namespace {

struct Pose {
    /// For each bone of the rig.
    std::vector<Vec3> turns;
    /// Taller and thinner above 0, squashed below.
    std::vector<float> stretches;
    /// Of the root.
    Vec3 move{0};
};

using Poses = std::map<std::string, Pose>;

// A reflection from left to right keeps a turn about x and reverses those about y and z.
Vec3 Mirrored(Vec3 turn) {
    return {turn.x, -turn.y, -turn.z};
}

/// The other bone of a pair. A bone without one, which may end in "L" or "R" too, is its own mirror image.
std::size_t TwinOf(const Rig& rig, std::size_t bone) {
    std::string name = rig.Bones()[bone].name;
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    const int twin = rig.IndexOf(name);
    return twin < 0 ? bone : static_cast<std::size_t>(twin);
}

// Reads from the original and writes to the copy, so a pair of bones can swap without one
// overwriting the other. A turn of (10, 20, 5) on a left bone arrives on the right one as (10,
// -20, -5).
Pose Flipped(const Pose& pose, const Rig& rig) {
    Pose flipped = pose;
    flipped.move.x = -pose.move.x;
    for (std::size_t i = 0; i < pose.turns.size(); ++i) {
        const std::size_t twin = TwinOf(rig, i);
        flipped.turns[twin] = Mirrored(pose.turns[i]);
        flipped.stretches[twin] = pose.stretches[i];
    }
    return flipped;
}

/// A right-hand bone's angles are written as for the left, so that the same numbers mean the same gesture.
Pose ReadPose(const Asset& asset, const Poses& known, const Rig& rig) {
    Pose pose{std::vector(rig.Bones().size(), Vec3(0)), std::vector(rig.Bones().size(), 0.f)};
    if (asset.Has("pose")) {
        const auto base = known.find(asset["pose"].Text());
        asset.Require(base != known.end(), "no such pose comes before this");
        // The base is copied before the members are read, so they override it wherever "pose"
        // stands among them.
        pose = base->second;
    }
    for (const auto& [key, value] : asset.Members()) {
        if (key == "move") {
            pose.move = value.AsVec3();
        } else if (key == "stretch") {
            pose.stretches[0] = value.Float();
        } else if (key == "stretches") {
            for (const auto& [name, stretch] : value.Members()) {
                for (const int bone : rig.Sides(name, stretch)) pose.stretches[bone] = stretch.Float();
            }
        } else if (key != "pose" && key != "time" && key != "flip") {
            // A key that is none of the reserved words is taken as the name of a bone or of a
            // pair. A new setting must therefore be added to the condition above, or it will be
            // looked up in the rig.
            for (const int bone : rig.Sides(key, value)) {
                pose.turns[bone] = rig.Bones()[bone].at.x < 0 ? Mirrored(value.AsVec3()) : value.AsVec3();
            }
        }
    }
    // The flip comes last and so mirrors the base and the overrides together.
    return asset.Bool("flip", false) ? Flipped(pose, rig) : pose;
}

/// Turns each hanging bone toward where its tip was a moment ago. It keeps hair alive with the springs switched off.
void AddTrailing(AnimationClip& clip, const Rig& rig) {
    constexpr float moment = 0.09f;
    constexpr float mostDegrees = 22;
    // A clip of 0.5 seconds gives 5 steps of 0.1. The limits keep at least two steps in a short
    // clip and bound the work for a long one.
    const int steps = std::clamp(static_cast<int>(clip.length / moment), 2, 40);
    const float step = clip.length / steps;
    std::vector<std::vector<Mat4>> frames;
    // All frames are posed before a track is changed, so the swing of one bone does not feed into
    // that of the next.
    for (int i = 0; i <= steps; ++i) frames.push_back(rig.Pose(clip, i * step));

    for (std::size_t index = 0; index < rig.Bones().size(); ++index) {
        const Rig::Bone& bone = rig.Bones()[index];
        if (!bone.tip) continue;
        const Vec4 tip(bone.at + *bone.tip, 1);
        Curve trailing;
        for (int i = 0; i <= steps; ++i) {
            // Both ends of a loop must agree.
            const int frame = i == steps && clip.loopFrom ? static_cast<int>(std::lround(*clip.loopFrom / step)) : i;
            // The first frame of a clip that loops to 0 looks back to the last step but one, as
            // the last step is the same moment as the first. Without such a loop it looks at
            // itself, which gives no swing.
            const int before = frame > 0 ? frame - 1 : clip.loopFrom == 0.f ? steps - 1 : 0;
            const Mat4& now = frames[frame][index];
            // The displacement of the tip is turned back into the bone's own axes, where its turn
            // is expressed.
            const Vec3 behind = glm::transpose(glm::mat3(now)) * Vec3(frames[before][index] * tip - now * tip);
            // For a small swing this is the turn about the bone's base. A tip at (0, -0.2, 0) that
            // was 0.02 further along x gives 0.1 radians about z, or 5.7 degrees.
            const Vec3 swing = glm::degrees(glm::cross(*bone.tip, behind) / glm::dot(*bone.tip, *bone.tip));
            // Scaling by moment / step makes the swing independent of the sampling, and tanh bends
            // it smoothly toward a limit of 22 degrees.
            const Vec3 eased = glm::tanh(swing * (bone.trail * moment / step / mostDegrees)) * mostDegrees;
            trailing.Add(i * step, clip.tracks[index].turn.At(i * step) + eased);
        }
        // Replaced only after the loop, which still samples the old curve.
        clip.tracks[index].turn = trailing;
    }
}

AnimationClipPtr ReadClip(const std::string& name, const Asset& asset, const Poses& poses, const Rig& rig) {
    const std::vector<Asset> keys = asset["keys"].Items();
    asset.Require(keys.size() >= 2, "a clip needs two keys or more");
    AnimationClip clip{.name = name, .length = keys.back()["time"].Float(), .travel = asset.AsVec3("travel", Vec3(0))};
    if (asset.Has("loopFrom")) clip.loopFrom = asset["loopFrom"].Float();
    asset.Require(clip.loopFrom.value_or(0) < clip.length, "the loop must begin before the clip ends");
    for (const Rig::Bone& bone : rig.Bones()) clip.tracks.push_back({bone.name});

    for (std::size_t k = 0; k < keys.size(); ++k) {
        const float time = keys[k]["time"].Float();
        // The last key has no successor, so its gap of 1 merely passes the check.
        const float gap = k + 1 < keys.size() ? keys[k + 1]["time"].Float() - time : 1;
        keys[k].Require(gap > 0, "the keys must come in order of time");
        // Anchors take no lag, so that the whole pose is met at the start, the end and the loop
        // point. The comparison is exact: loopFrom has to be written as the same number as its
        // key's time.
        const bool isAnchor = k == 0 || k + 1 == keys.size() || time == clip.loopFrom;
        const Pose pose = ReadPose(keys[k], poses, rig);
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            // Half the gap caps the lag, which keeps a delayed key ahead of the next one. Between
            // keys at 0.2 and 0.5, a lag of 0.2 becomes 0.15 and the turn lands at 0.35.
            clip.tracks[i].turn.Add(time + (isAnchor ? 0 : std::min(rig.Bones()[i].lag, gap / 2)), pose.turns[i]);
            // A stretch of 0.2 becomes (-0.1, 0.2, -0.1), so the bone thins as it lengthens.
            clip.tracks[i].stretch.Add(time, Vec3(-0.5f, 1, -0.5f) * pose.stretches[i]);
        }
        clip.tracks[0].move.Add(time, pose.move);
    }
    AddTrailing(clip, rig);
    return std::make_shared<AnimationClip>(std::move(clip));
}

}  // namespace

std::map<std::string, AnimationClipPtr> ReadClips(const Asset& file, const Rig& rig) {
    Poses poses;
    // The right side is evaluated before the name is inserted, so a pose can build on those read
    // earlier but not on itself.
    for (const auto& [name, pose] : file["poses"].Members()) poses[name] = ReadPose(pose, poses, rig);
    std::map<std::string, AnimationClipPtr> clips;
    for (const auto& [name, clip] : file["clips"].Members()) clips[name] = ReadClip(name, clip, poses, rig);
    return clips;
}
