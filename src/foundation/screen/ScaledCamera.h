#pragma once

#include "platform/render/Camera.h"

/// What the weighted converters share: the camera draws into a point-filtered target that is a fraction of a base
/// size, and a second camera stretches that over the window.
class ScaledCamera : public Component {
public:
    /// Its own object's camera when not set.
    Ref<Camera> _camera;

    void SetResolution(float resolutionWeight);

protected:
    virtual float& Weight() = 0;
    virtual Vec2 BaseSize() const = 0;

private:
    void Start() override;
    void OnDestroy() override { Release(); }
    void Release();
    void MakeSubCamera();

    float _currentResolutionWeight = 1;
    Vec2 currentBaseSize{0};
    RenderTargetPtr _renderTexture;
    Ref<Camera> _subCamera;
};
