#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Label;

/// One floating number: it drifts away while it fades, then goes back to the pool.
class ScoreTextUI : public Component {
public:
    static constexpr double flightSeconds = 1.5;

    Ref<Label> label;
    Ref<CanvasGroup> cg;
    /// How far it travels.
    Vec3 move{0};

    void ShowEffect();
    void StopTween() { sq.Cancel(); }

private:
    Subscription sq;
};
