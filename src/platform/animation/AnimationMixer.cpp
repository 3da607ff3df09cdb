/*
 * Blends clips into one pose and writes it to the bones of a model. `Bind` takes up the model and
 * drops all earlier states, `CrossFade` chooses the current clip, and `Advance` does the work of a
 * frame: shift weights, sum the weighted offsets per bone, write the pose, plant the feet, move
 * the model, fire the end event. From the first `CrossFade` on, the weights of the states add up
 * to 1.
 */
#include "platform/animation/AnimationMixer.h"

#include <algorithm>
#include <utility>

void AnimationState::SetEndEvent(double normalizedTime, std::function<void()> action) {
    endTime = normalizedTime;
    onEnd = std::move(action);
}

// The model must stand in its rest pose here, because foot heights and the root's rest are read
// from it now.
void AnimationMixer::Bind(SceneObject& newModel) {
    model = newModel;
    root = nullptr;
    current = nullptr;
    states.clear();
    bones.clear();
    feet.clear();
    newModel.Visit(true, [this](SceneObject& object) {
        if (object.tag == footTag) feet.push_back({object, HeightOf(object)});
        if (object.tag == rootTag) root = object;
    });
    // Registers the root even if no clip moves it. `WritePose` then resets it each frame;
    // otherwise the lifts added by `PlantFeet` would pile up.
    BoneIndex(root.Get());
}

// Dropping the old clip's end event keeps it from firing if that clip is chosen again. A clip used
// before goes on from its old time unless the caller sets another.
AnimationState& AnimationMixer::CrossFade(const AnimationClipPtr& clip, float seconds) {
    AnimationState& state = StateOf(clip);
    if (current && current != &state) current->onEnd = nullptr;
    // The first clip has nothing to fade from, so it starts at full weight.
    if (!current) state.weight = 1;
    current = &state;
    state.speed = 1;
    fadeLeft = seconds;
    return state;
}

bool AnimationMixer::IsPlaying(const AnimationClipPtr& clip) const {
    return std::ranges::any_of(states, [&](const auto& state) {
        return state->clip == clip && (state->weight > 0 || state.get() == current);
    });
}

bool AnimationMixer::IsAtFullWeight(const AnimationClipPtr& clip) const {
    // The exact comparison works because the end of a fade sets the other weights to exactly 0.
    return current && current->clip == clip && current->weight == 1;
}

void AnimationMixer::Advance(float seconds) {
    if (!current || !model) return;
    Fade(seconds);
    Vec3 travel{0};
    for (const auto& state : states) {
        // A state without weight also stands still in time.
        if (state->weight == 0) continue;
        state->time += seconds * state->speed;
        travel += state->clip->travel * (state->weight * state->speed * seconds);
        Accumulate(*state);
    }
    WritePose();
    // The feet are measured in the pose just written, so this has to follow `WritePose`.
    if (current->footIK) PlantFeet();
    if (applyRootMotion) model->localPosition += model->localRotation * (model->localScale * travel);
    if (current->onEnd && current->NormalizedTime() + FrameLoop::tolerance >= current->endTime) {
        // Cleared before the call, so that an end event set by the action itself isn't wiped out.
        // It comes last because the action may change the current clip.
        std::exchange(current->onEnd, nullptr)();
    }
}

AnimationState& AnimationMixer::StateOf(const AnimationClipPtr& clip) {
    for (const auto& state : states) {
        if (state->clip == clip) return *state;
    }
    AnimationState& state = *states.emplace_back(std::make_unique<AnimationState>(clip));
    // Looks the bones up once per clip. `boneOfTrack` runs parallel to the clip's tracks, with -1
    // for a bone the model lacks.
    for (const BoneTrack& track : clip->tracks) {
        state.boneOfTrack.push_back(BoneIndex(model ? model->Find(track.bone) : nullptr));
    }
    return state;
}

int AnimationMixer::BoneIndex(SceneObject* object) {
    if (!object) return -1;
    const auto known = std::ranges::find(bones, object, [](const Bone& bone) { return bone.object.Get(); });
    if (known != bones.end()) return static_cast<int>(known - bones.begin());
    // The rest pose is captured at first use, so the bone must not have been moved by then.
    bones.push_back({.object = object, .rest = {object->localPosition, object->localRotation, object->localScale}});
    return static_cast<int>(bones.size()) - 1;
}

// Scaling by the share of time left makes the fade linear. Over 0.3 seconds in steps of 0.1, the
// old weight is multiplied by 2/3, 1/2 and 0, going from 1 to 0.67, 0.33 and 0. The current clip
// takes the remainder.
void AnimationMixer::Fade(float seconds) {
    if (current->weight == 1) return;
    const float kept = fadeLeft > seconds + FrameLoop::tolerance ? 1 - seconds / fadeLeft : 0;
    fadeLeft -= seconds;
    float others = 0;
    for (const auto& state : states) {
        if (state.get() != current) others += state->weight *= kept;
    }
    current->weight = 1 - others;
}

void AnimationMixer::Accumulate(const AnimationState& state) {
    const float time = state.clip->Wrap(state.time);
    for (std::size_t i = 0; i < state.boneOfTrack.size(); ++i) {
        if (state.boneOfTrack[i] < 0) continue;
        const BoneTrack& track = state.clip->tracks[i];
        Bone& bone = bones[state.boneOfTrack[i]];
        const Quat turn = FromEuler(track.turn.At(time));
        // A rotation has two quaternions; only those on the same side add up to the turn between them.
        bone.sum.rotation += turn * (turn.w < 0 ? -state.weight : state.weight);
        bone.sum.position += track.move.At(time) * state.weight;
        bone.sum.scale += track.stretch.At(time) * state.weight;
        bone.weight += state.weight;
    }
}

void AnimationMixer::WritePose() {
    for (Bone& bone : bones) {
        Pose sum = std::exchange(bone.sum, {});
        // Weight from clips that have no track for this bone counts as rest. If the tracks
        // contribute 0.4, the identity gets 0.6, which pulls the bone back toward its rest pose.
        sum.rotation.w += 1 - std::exchange(bone.weight, 0);
        SceneObject* object = bone.object.Get();
        if (!object) continue;
        object->localPosition = bone.rest.position + sum.position;
        object->localRotation = bone.rest.rotation * glm::normalize(sum.rotation);
        object->localScale = bone.rest.scale * (1.f + sum.scale);
    }
}

// Lifts the root by the depth of the foot that sank furthest, and never lowers it. A foot with a
// rest height of 0.1 that is now at 0.04 raises the root by 0.06.
void AnimationMixer::PlantFeet() {
    if (!root) return;
    float sunk = 0;
    for (const Foot& foot : feet) {
        if (foot.object) sunk = std::max(sunk, foot.restHeight - HeightOf(*foot.object));
    }
    root->localPosition.y += sunk;
}

// Climbs from the bone to just below the model, applying each link's scale, rotation and position.
// The model's own transform is left out, so heights compare wherever the model stands.
float AnimationMixer::HeightOf(const SceneObject& bone) const {
    Vec3 point{0};
    for (const SceneObject* link = &bone; link && link != model.Get(); link = link->Parent()) {
        point = link->localPosition + link->localRotation * (link->localScale * point);
    }
    return point.y;
}
