#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/SceneObject.h"

/// One clip's progress on one model.
class AnimationState : public Referable {
public:
    const AnimationClipPtr clip;
    /// Seconds of the clip played so far; it goes on counting past the clip's end.
    double time = 0;
    float speed = 1;
    /// Lifts the model so that no foot sinks below the floor it stands on.
    bool footIK = false;

    explicit AnimationState(AnimationClipPtr clip) : clip(std::move(clip)) {}

    /// Exactly 1 once a cross-fade to this state has ended.
    float Weight() const { return weight; }
    double NormalizedTime() const { return time / clip->length; }
    /// Replaces the end event. It is raised once, and dropped when another state becomes current.
    void SetEndEvent(double normalizedTime, std::function<void()> action);

private:
    friend class AnimationMixer;

    float weight = 0;
    double endTime = 0;
    std::function<void()> onEnd;
    /// For each of the clip's tracks, its place among the mixer's bones; -1 when the model lacks it.
    std::vector<int> boneOfTrack;
};

/// Blends clips onto the bones of one model, which it finds by name. The pose that a bone has when a clip first
/// names it is its rest pose.
class AnimationMixer {
public:
    /// The tag of the bones that `footIK` keeps above the floor, and of the one that it lifts to do so.
    static constexpr const char* footTag = "foot";
    static constexpr const char* rootTag = "root";

    /// Lets the clips' travel move the model.
    bool applyRootMotion = false;

    /// Forgets every state, and poses this model from now on.
    void Bind(SceneObject& newModel);
    /// Makes the clip's state the current one, at speed 1. It goes on from the time at which it stood. The first
    /// clip on a model has nothing to fade from, and starts at full weight.
    AnimationState& CrossFade(const AnimationClipPtr& clip, float seconds);
    AnimationState* Current() const { return current; }
    /// Also while the clip is fading in or out.
    bool IsPlaying(const AnimationClipPtr& clip) const;
    /// The clip is the current one and nothing else is mixed in.
    bool IsAtFullWeight(const AnimationClipPtr& clip) const;

    /// Moves time on, poses the bones and raises a due end event.
    void Advance(float seconds);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation{0, 0, 0, 0};
        Vec3 scale{0};
    };
    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
        Pose sum;
        float weight = 0;
    };
    struct Foot {
        Ref<SceneObject> object;
        float restHeight = 0;
    };

    AnimationState& StateOf(const AnimationClipPtr& clip);
    int BoneIndex(SceneObject* object);
    void Fade(float seconds);
    void Accumulate(const AnimationState& state);
    void WritePose();
    void PlantFeet();
    float HeightOf(const SceneObject& bone) const;

    Ref<SceneObject> model;
    Ref<SceneObject> root;
    std::vector<Bone> bones;
    std::vector<Foot> feet;
    std::vector<std::unique_ptr<AnimationState>> states;
    AnimationState* current = nullptr;
    float fadeLeft = 0;
};
