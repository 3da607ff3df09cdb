#pragma once

#include "platform/animation/AnimationMixer.h"

/// Plays clips on the model that it is a part of, on game time.
class AnimationPlayer : public Component, public AnimationMixer {
private:
    void Wake() override {
        Bind(Object());
        EveryFrame(Phase::Animation, [this] { Advance(DeltaTime()); });
    }
};
