#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Random.h"

class SkinnedMeshRenderer;

/// Keeps a face alive: it blinks every few seconds, and glances aside now and then.
class Eyes : public Component {
public:
    Ref<SkinnedMeshRenderer> face;
    /// The index of the blend shape that shuts the lids.
    int blinkShape = -1;
    /// The index of the blend shape that looks to one side; a negative weight looks to the other.
    int glanceShape = -1;
    /// Switched off, the lids stay open for an expression to shape.
    bool blinks = true;

    /// Models with different seeds don't blink in step.
    explicit Eyes(std::uint64_t seed = 1) : random(seed) {}

private:
    void Wake() override;
    void Blink();
    void Glance();

    Random random;
    /// Negative while waiting for the next blink.
    float blinkTime = -1;
    float glanceWait = 2;
    float glanceTarget = 0;
    float glance = 0;
};
