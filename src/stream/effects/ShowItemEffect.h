#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// Pops its object in from nothing.
class ShowItemEffect : public Component {
public:
    float tweenTime = 0.5f;
    Ease ease = Ease::OutBounce;

    void Show() {
        KillTweens();
        Object().localScale = Vec3(0);
        Play(Tween::Scale(Object(), Vec3(1), tweenTime).Eased(ease));
    }
};
