#pragma once

#include "platform/render/Camera.h"

/// Fits an orthographic camera to a design size, so that it sees the same width on every screen.
class CameraUtility : public Component {
public:
    enum class ORIENTATION { LANDSCAPE = 0, PORTRAIT = 1 };

    ORIENTATION orientation = ORIENTATION::LANDSCAPE;
    float fixWidth = 750;
    float fixHeight = 1134;
    /// The main camera when not set.
    Ref<Camera> targetCamera;

private:
    void Start() override;
};
