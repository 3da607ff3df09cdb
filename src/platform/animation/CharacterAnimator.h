#pragma once

#include "platform/animation/AnimationMixer.h"
#include "platform/scene/ObjectTemplate.h"

/// Holds a walking character's model as a child of its object, and makes it stand or walk. Whoever moves the
/// character says how fast it goes.
class CharacterAnimator : public Component {
public:
    AnimationClipPtr idleClip;
    /// Its travel is the pace at which the feet match the ground.
    AnimationClipPtr walkClip;
    /// Worn from waking, unless the model was changed before that.
    ObjectTemplate initialModel;

    /// Destroys the present model and puts an instance of this one in its place.
    void ChangeModel(const ObjectTemplate& newModel);
    /// In units a second; 0 stands still.
    void SetSpeed(float value) { speed = value; }

private:
    void Wake() override;
    void Animate();

    Ref<SceneObject> model;
    AnimationMixer mixer;
    float speed = 0;
};
