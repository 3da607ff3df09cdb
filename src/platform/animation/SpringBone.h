#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// Lets a bone of hair or cloth trail behind the pose that the clips give it, and swing back. Disabled, it leaves the
/// bone to the clips.
class SpringBone : public Component {
public:
    /// The end of what hangs from the bone, in the bone's space.
    Vec3 tip{0, -0.3f, 0};
    float stiffness = 90;
    float damping = 7;
    /// How far the tip may trail, as a share of its distance. It keeps hair out of the body.
    float slack = 0.35f;

private:
    void Wake() override;
    void OnRunningChanged(bool running) override;
    void Swing();

    Quat posed = noRotation;
    Quat written = noRotation;
    Vec3 position{0};
    Vec3 velocity{0};
    bool swinging = false;
};
