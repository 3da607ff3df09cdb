/*
 * Swaps the model under a character's object, and each frame fades to the standing or walking clip
 * by the speed it was told. Nothing is posed until there is a model and the wanted clip.
 */
#include "platform/animation/CharacterAnimator.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace {

constexpr float fadeSeconds = 0.15f;
constexpr float slowestWalk = 0.05f;

}  // namespace

void CharacterAnimator::ChangeModel(const ObjectTemplate& newModel) {
    if (model) {
        // It lives until the frame ends, and must not be found among the character's parts meanwhile.
        model->SetActive(false);
        model->SetParent(Service<Scene>().Root(), false);
        model->Destroy();
    }
    model = newModel.Instantiate(Object());
    mixer.Bind(*model);
}

void CharacterAnimator::Wake() {
    if (!model && initialModel) ChangeModel(initialModel);
    EveryFrame(Phase::Animation, [this] { Animate(); });
}

void CharacterAnimator::Animate() {
    const AnimationClipPtr& wanted = speed > slowestWalk ? walkClip : idleClip;
    if (!model || !wanted) return;
    if (!mixer.Current() || mixer.Current()->clip != wanted) mixer.CrossFade(wanted, fadeSeconds).footIK = true;
    const float pace = glm::length(wanted->travel) * model->Scale().z;
    // With a pace of 2 units a second, a speed of 3 plays the walk at 1.5, and a speed of 10 stops
    // at 2. A clip without travel keeps its own speed.
    if (pace > 0) mixer.Current()->speed = std::clamp(speed / pace, 0.6f, 2.f);
    mixer.Advance(DeltaTime());
}
