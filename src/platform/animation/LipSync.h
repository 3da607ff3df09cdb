#pragma once

#include "platform/scene/Component.h"

class AudioSource;
class SkinnedMeshRenderer;

/// Opens a face's mouth as far as its voice is loud.
class LipSync : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<SkinnedMeshRenderer> face;
    /// The index of the blend shape that opens the mouth.
    int mouthShape = -1;

private:
    void Wake() override;
    void Follow();

    float opening = 0;
};
